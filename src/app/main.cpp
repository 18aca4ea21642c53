// The tablet front-end of "Kestra Vale and the Azure Crypt". It is started from the game
// folder, which is its working directory; it reads no command line.
#include "app/Program.h"
#include "art/Art.h"
#include "gamefolder/GameTitle.h"
#include "kit/Fonts.h"
#include "kit/Icons.h"
#include "kit/StoredPicture.h"
#include "platform/SystemServices.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    // The first frame shows only the tablet's skin: it is decoded while Qt starts.
    kit::DecodeAhead(art::kSkin);
    // No Qt::AA_ShareOpenGLContexts here, although the browser engine asks for it: it
    // would make every start create an OpenGL context. The browser module provides one
    // the first time a page is shown.
    QApplication application(argc, argv);
    // The title names the taskbar entry and captions the error box. (A display name would
    // also be appended to every window's caption, so none is set.)
    QApplication::setApplicationName(
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size())));
    // The program ends when the tablet closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The application's icon, for windows that have none of their own (the error box). It
    // is set once the event loop runs: Qt decodes it for every window made before then, the
    // tablet's included, which shows its own.
    QTimer::singleShot(0, &application, [] {
        QApplication::setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    });
    kit::LoadProgramFonts();

    platform::SystemServices system;
    app::Program program(system.services());
    return program.Run();
}
