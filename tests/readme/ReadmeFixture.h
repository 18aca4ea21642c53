// The tablet and the read-me viewer linked as the program links them, over a real
// temporary game folder, with the media services of the test's choice.
#pragma once

#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "platform/MusicPlayer.h"
#include "readme/ReadMeWindow.h"
#include "tablet/MailScreen.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

struct Readme {
    GameFolder game;
    FakeServices fakes;
    platform::Services services;
    std::unique_ptr<tablet::TabletWindow> form1;
    std::unique_ptr<readme::ReadMeWindow> form3;

    // `music`: the service that makes the tablet's player (the recording fake if none).
    // The windows are linked as the program links them.
    explicit Readme(platform::Music* music = nullptr)
        : services{fakes.shell,         *fakes.processes, fakes.screen,
                   fakes.errors,        fakes.camera,     fakes.sounds,
                   fakes.pictureDialog, fakes.folders,    music ? *music : fakes.music,
                   *fakes.http,         fakes.browser}
    {
        form1 = std::make_unique<tablet::TabletWindow>(services);
        form3 =
            std::make_unique<readme::ReadMeWindow>([this] { return form1->MediaPlayer1.get(); });
        kit::ConnectHandler(form1.get(), &tablet::TabletWindow::readMeRequested, form3.get(),
                            fakes.errors, &readme::ReadMeWindow::exec);
        form1->FormCreate();
        form3->FormCreate();
    }

    // Clicks the read-me icon; `whileOpen` runs once the read-me window is up, and the
    // window is closed after it (also when a check in it failed). Returns whether the
    // window was shown.
    bool open(const std::function<void()>& whileOpen = {})
    {
        bool shown = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, form3.get(), [&] {
            if (!form3->isVisible())
                return;
            poll.stop();
            shown = true;
            if (whileOpen)
                whileOpen();
            form3->reject(); // as the close box does
        });
        poll.start();
        mouse::Click(form1->Image16);
        return shown;
    }

    // Turns the wheel over the read-me window by `delta` (negative: toward the user).
    void wheel(int delta, bool horizontal = false) const
    {
        const QPointF at(400, 300);
        const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
        QWheelEvent event(at, form3->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(form3.get(), &event);
    }

    int top() const { return form3->Image1->y(); }

    // The tablet's screen flags, as "FKTW" with a dash for each clear one.
    QString flags() const
    {
        QString s;
        s += form1->Fomenu->isHidden() ? '-' : 'F';
        s += form1->Kestrajatek->isHidden() ? '-' : 'K';
        s += form1->Tortenet->isHidden() ? '-' : 'T';
        s += form1->Webpage->isHidden() ? '-' : 'W';
        return s;
    }
};
