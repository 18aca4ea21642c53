// The tablet front-end of "Kestra Vale and the Azure Crypt". It is started from the game
// folder, which is its working directory; it reads no command line.
#include "app/Program.h"
#include "kit/Fonts.h"
#include "kit/Icons.h"
#include "platform/SystemServices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The web page screen's browser shares its GL context with the windows.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The title names the taskbar entry and captions the error box. (A display name would
    // also be appended to every window's caption, so none is set.)
    QApplication::setApplicationName(QStringLiteral("Kestra Vale and the Azure Crypt"));
    // The program ends when the tablet closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    kit::LoadProgramFonts();

    platform::SystemServices system;
    app::Program program(system.services());
    return program.Run();
}
