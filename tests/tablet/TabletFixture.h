// The program's windows over a real temporary game folder, with recording stand-ins for
// what would leave the machine; the tablet and the graphics advice window are linked as
// the program links them.
#pragma once

#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "app/Program.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/MailScreen.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QTest>

#include <memory>

struct Tablet {
    GameFolder game;
    FakeServices fakes;
    // The program's windows, made and linked as the program makes and links them.
    app::Program program{fakes.services};
    tablet::TabletWindow* window = program.tablet();
    tablet::GraphicsAdviceWindow* graphicsAdvice = program.graphicsAdviceWindow();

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
    QString flags() const
    {
        QString s;
        s += control("desktop")->isHidden() ? '-' : 'F';
        s += control("gameScreen")->isHidden() ? '-' : 'K';
        s += control("mailScreen")->isHidden() ? '-' : 'T';
        s += control("webPageScreen")->isHidden() ? '-' : 'W';
        return s;
    }

    void setFlags(const QString& s) const
    {
        control("desktop")->setVisible(s.contains('F'));
        control("gameScreen")->setVisible(s.contains('K'));
        control("mailScreen")->setVisible(s.contains('T'));
        control("webPageScreen")->setVisible(s.contains('W'));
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
