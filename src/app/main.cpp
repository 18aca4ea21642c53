// The tablet front-end of "Kestra Vale and the Azure Crypt". It works on the game folder:
// the folder it is started in, or the one it is given or finds first
// (app/GameFolderStart.h).
#include "app/CommandLine.h"
#include "app/GameFolderPreparation.h"
#include "app/GameFolderStart.h"
#include "app/Program.h"
#include "kit/Fonts.h"
#include "kit/Icons.h"
#include "platform/ProcessMemory.h"
#include "platform/SystemServices.h"
#include "platform/WindowSystem.h"
#include "tablet/TabletWindow.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    platform::KeepOneHeap();
    app::NameProgram();
    // Read before the window system starts: a wrong command line is told as such, with or
    // without a display.
    const app::CommandLine commandLine = app::ReadCommandLine(argc, argv);
    // The fonts the windows are built with are read while Qt starts.
    const kit::FontsAhead fonts;
    // And the game's files that the last start copied, where they are no longer in place:
    // usually the very copies this start needs, begun before it knows the screen.
    auto preparation = std::make_unique<app::GameFolderPreparation>();
    app::RepeatLastCopiesAhead(argc, *preparation);
    platform::PrepareWindowSystem();
    // No Qt::AA_ShareOpenGLContexts here, although the browser engine asks for it: it
    // would make every start create an OpenGL context. The browser module provides one
    // the first time a page is shown.
    QApplication application(argc, argv);
    // The program ends when the tablet closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::variant<std::string, int> settled = app::SettleGameFolder(commandLine);
    if (const int* stop = std::get_if<int>(&settled)) {
        fonts.Finish();
        return *stop;
    }
    const std::string& gameDir = std::get<std::string>(settled);
    kit::LoadProgramFonts();

    int status = EXIT_SUCCESS;
    {
        // Programs the tablet starts work in the game folder, as they would in a start there.
        platform::SystemServices system(QString::fromStdString(gameDir));
        app::Program program(system.services(), gameDir, std::move(preparation));
        // The application's icon, for windows that have none of their own (the error box).
        // It is set once the tablet's first frame is out and the tablet has its own icon: Qt
        // decodes it for every window made before then that has none.
        if (tablet::TabletWindow* tablet = program.tablet())
            QObject::connect(
                tablet, &tablet::TabletWindow::firstFrameDrawn, &application,
                [] {
                    QApplication::setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
                },
                Qt::SingleShotConnection);
        status = program.Run();
    }
    // The windows, the music and the sounds are gone, and have handed their media objects
    // back to the media thread.
    return app::EndProgram(status);
}
