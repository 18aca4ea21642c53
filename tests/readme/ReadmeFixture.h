// The tablet and the read-me viewer linked as the program links them, over a real
// temporary game folder, with the media services of the test's choice.
#pragma once

#include "FakeServices.h"
#include "FindControl.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "app/Program.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "platform/MusicPlayer.h"
#include "readme/ReadMeWindow.h"
#include "tablet/TabletWindow.h"

#include <QCoreApplication>
#include <QTimer>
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

    // Clicks the read-me icon; `whileOpen` runs once the read-me window is up, and the
    // window is closed after it (also when a check in it failed). Returns whether the
    // window was shown.
    bool open(const std::function<void()>& whileOpen = {})
    {
        bool shown = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, readMe, [&] {
            if (!readMe->isVisible())
                return;
            poll.stop();
            shown = true;
            if (whileOpen)
                whileOpen();
            readMe->reject(); // as the close box does
        });
        poll.start();
        mouse::Click(tabletControl("readMeIcon"));
        return shown;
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
