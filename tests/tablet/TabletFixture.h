// The program's windows over a real temporary game folder, with recording stand-ins for
// what would leave the machine; the tablet and the graphics advice window are linked as
// the program links them.
#pragma once

#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "Watchdog.h"
#include "TabletScreens.h"
#include "app/Program.h"
#include "settings/Settings.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/MailScreen.h"
#include "tablet/TabletWindow.h"
#include "browser/WebPageScreen.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>

struct Tablet {
    GameFolder game;
    FakeServices fakes;
    // The program's windows, made and linked as the program makes and links them.
    std::unique_ptr<app::Program> program;
    tablet::TabletWindow* window = nullptr;
    tablet::GraphicsAdviceWindow* graphicsAdvice = nullptr;

    // `frontEndConfig`, when given, is the game folder's AzureCryptTablet.ini, written
    // before the program starts: the program reads it once, at its start. With
    // `systemShell`, programs and documents are started by this system's own shell (see
    // FakeServices).
    explicit Tablet(const QByteArray& frontEndConfig = {}, bool systemShell = false)
        : fakes(QDir::currentPath(), systemShell)
    {
        if (!frontEndConfig.isEmpty())
            game.write("AzureCryptTablet.ini", frontEndConfig);
        program = std::make_unique<app::Program>(fakes.services, game.dir());
        window = program->tablet();
        graphicsAdvice = program->graphicsAdviceWindow();
    }

    // The tablet's control with the object name `name`; a name the tablet does not have
    // ends the test.
    template <typename Control = QWidget> Control* control(const char* name) const
    {
        auto* found = window->findChild<Control*>(QLatin1String(name));
        if (!found)
            qFatal("the tablet has no control named %s", name);
        return found;
    }

    // The four screen flags, as "FKTW" with a dash for each clear one.
    QString flags() const { return ScreenFlags(*window); }

    void setFlags(const QString& s) const
    {
        control("desktop")->setVisible(s.contains('F'));
        control("gameScreen")->setVisible(s.contains('K'));
        control("mailScreen")->setVisible(s.contains('T'));
        control("webPageScreen")->setVisible(s.contains('W'));
    }

    // Runs `action`, then lets what it queued run; every modal window opened meanwhile is
    // closed as its close box closes it, and named in `modals`. A wait that outlasts the
    // watchdog's deadline fails the test.
    static void closingModals(const std::function<void()>& action, QStringList* modals = nullptr)
    {
        const watchdog::Watched watched = watchdog::Run(
            {.awaited = "the tablet's action to end, closing each modal window it opens"}, [&] {
                action();
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
            });
        watchdog::Report(watched, __FILE__, __LINE__);
        if (modals)
            *modals << watched.opened;
    }

    // Everything the tablet has done that a player could tell apart: the screens, what
    // it started or opened, its messages, its music, the browser's pages, the graphics
    // advice and the mail switch.
    QStringList effects() const
    {
        QStringList seen{"screens " + flags()};
        for (const ShellCall& call : fakes.shell.calls)
            seen << QStringLiteral("launch %1 %2 [%3] %4")
                        .arg(call.verb, call.file, call.parameters)
                        .arg(int(call.show));
        for (platform::DesktopTool tool : fakes.shell.tools)
            seen << "tool " + QString::number(int(tool));
        for (platform::SpecialFolder folder : fakes.shell.folders)
            seen << "folder " + QString::number(int(folder));
        for (const QString& message : fakes.errors.messages)
            seen << "error " + message;
        for (const QString& call : fakes.music.log)
            seen << "music " + call;
        for (const QUrl& page : fakes.browser.navigations)
            seen << "page " + page.toString();
        if (graphicsAdvice->isVisible())
            seen << "graphics advice shown";
        seen << "mail switch " + QString::fromStdString(
                                     settings::ReadSetting(game.dir(), settings::kMailSwitch));
        // Two tablets tell the same story in two game folders.
        seen.replaceInStrings(game.path(), "<game>");
        return seen;
    }

    static void moveOver(QWidget* control) { mouse::MoveOver(control); }
    static void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse::Click(control, button);
    }
    void moveOver(const char* name) const { moveOver(control(name)); }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) const
    {
        click(control(name), button);
    }
};
