// The tablet and the read-me viewer linked as the program links them, over a real
// temporary game folder, with the media services of the test's choice.
#pragma once

#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "Watchdog.h"
#include "app/Program.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "platform/MusicPlayer.h"
#include "readme/ReadMeWindow.h"
#include "tablet/TabletWindow.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <functional>
#include <memory>

struct Readme {
    GameFolder game;
    FakeServices fakes;
    platform::Services services;
    std::unique_ptr<app::Program> program;
    tablet::TabletWindow* tabletWindow = nullptr;
    readme::ReadMeWindow* readMe = nullptr;
    // How long open() gives the read-me window from the click to its close.
    watchdog::Ms openDeadline = watchdog::kDeadline;

    // `music`: the service that makes the tablet's player (the recording fake if none).
    // The windows are linked as the program links them.
    explicit Readme(platform::Music* music = nullptr)
        : services{fakes.shell,         *fakes.processes, fakes.screen,
                   fakes.errors,        fakes.camera,     fakes.sounds,
                   fakes.pictureDialog, fakes.folders,    music ? *music : fakes.music,
                   *fakes.http,         fakes.browser}
    {
        program = std::make_unique<app::Program>(services, game.dir());
        tabletWindow = program->tablet();
        readMe = program->readMeWindow();
    }

    // The media player, when the read-me made one, closes with the program's windows: a
    // sound server that does not answer must not hold the test up past a deadline.
    ~Readme()
    {
        const watchdog::Deadline deadline(
            "the program's windows and its music player to close at the end of the test",
            watchdog::kDeadline);
        program.reset();
    }
    Readme(const Readme&) = delete;
    Readme& operator=(const Readme&) = delete;

    // Clicks the read-me icon; `whileOpen` runs once the read-me window is up, and the
    // window is closed after it (also when a check in it failed). Returns whether the
    // window was shown. A window that is still open after `openDeadline` is closed by the
    // watchdog, and the test fails.
    bool open(const std::function<void()>& whileOpen = {})
    {
        bool shown = false;
        const watchdog::Watched watched =
            watchdog::Run({.awaited = "the read-me window to open on its icon and close",
                           .answer =
                               [&](QWidget* window) {
                                   shown = window == readMe;
                                   if (shown && whileOpen)
                                       whileOpen();
                               },
                           .mayOpenNone = true,
                           .closeAfterAnswer = true, // as the close box does
                           .deadline = openDeadline},
                          [&] { mouse::Click(tabletControl("readMeIcon")); });
        watchdog::Report(watched, __FILE__, __LINE__);
        return watched && shown;
    }

    // Turns the wheel over the read-me window by `delta` (negative: toward the user).
    void wheel(int delta, bool horizontal = false) const
    {
        const QPointF at(400, 300);
        const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
        QWheelEvent event(at, readMe->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(readMe, &event);
    }

    // The read-me picture; its top edge is the scroll position.
    QWidget* picture() const { return FindControl(*readMe, "readMePicture"); }
    int top() const { return picture()->y(); }

    // The tablet's control with the object name `name`.
    QWidget* tabletControl(const char* name) const
    {
        auto* found = tabletWindow->findChild<QWidget*>(QLatin1String(name));
        if (!found)
            qFatal("the tablet has no control named %s", name);
        return found;
    }

    // The tablet's screen flags, as "FKTW" with a dash for each clear one.
    QString flags() const
    {
        QString s;
        s += tabletControl("desktop")->isHidden() ? '-' : 'F';
        s += tabletControl("gameScreen")->isHidden() ? '-' : 'K';
        s += tabletControl("mailScreen")->isHidden() ? '-' : 'T';
        s += tabletControl("webPageScreen")->isHidden() ? '-' : 'W';
        return s;
    }
};
