// The engine draws its pages with OpenGL in contexts that share textures with Qt's global
// share context, and dereferences that context as soon as it starts. Qt makes it only
// when asked before the application object exists (Qt::AA_ShareOpenGLContexts), and then
// every start pays for it (an OpenGL context, and with Mesa its software renderer: tens
// of milliseconds and megabytes) although the browser is rarely opened. So the program
// does not ask at start; it makes the context itself the first time a browser is needed,
// before the engine's library is loaded (the library checks for the context when it is
// loaded), and installs it where Qt's widgets and the engine look for it.
#include "platform/BrowserEngine.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <stdexcept>

QT_BEGIN_NAMESPACE
// Exported by Qt GUI for Qt's own modules (the engine's Qt 5 initialiser did this very
// job with it); no public function installs a global share context after start-up.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace platform {

namespace {

QOpenGLContext* g_sharedContext = nullptr;

// Qt deletes only a share context it made itself; this one goes with the application.
void DeleteSharedContext()
{
    qt_gl_set_global_share_context(nullptr);
    delete g_sharedContext;
    g_sharedContext = nullptr;
}

} // namespace

void ProvideSharedGlContext()
{
    if (QOpenGLContext::globalShareContext())
        return; // made at start-up, or for an earlier browser
    // (Setting Qt::AA_ShareOpenGLContexts now would only earn a warning: Qt reads it when
    // the application object is made. Its widgets share with the global context anyway.)
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        throw std::runtime_error("The web browser cannot show pages: this desktop offers no "
                                 "OpenGL, which the browser draws with.");
    }
    g_sharedContext = context;
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(DeleteSharedContext);
}

} // namespace platform
