// A tablet window over a real temporary game folder, with recording stand-ins for
// what would leave the machine, and the graphics-settings window linked to it as the
// program links them.
#pragma once

#include "FakeServices.h"
#include "GameFolder.h"
#include "Mouse.h"
#include "kit/Handler.h"
#include "tablet/GraphicsAdviceWindow.h"
#include "tablet/MailScreen.h"
#include "tablet/TabletWindow.h"
#include "tablet/WebPageScreen.h"

#include <QTest>

#include <memory>

struct Tablet {
    GameFolder game;
    FakeServices fakes;
    std::unique_ptr<tablet::GraphicsAdviceWindow> form6 =
        std::make_unique<tablet::GraphicsAdviceWindow>();
    std::unique_ptr<tablet::TabletWindow> form1 =
        std::make_unique<tablet::TabletWindow>(fakes.services);

    Tablet()
    {
        kit::ConnectHandler(form1.get(), &tablet::TabletWindow::graphicsInfoShowRequested,
                            form6.get(), fakes.errors, &tablet::GraphicsAdviceWindow::ShowInFront);
        kit::ConnectHandler(form1.get(), &tablet::TabletWindow::graphicsInfoCloseRequested,
                            form6.get(), fakes.errors, &tablet::GraphicsAdviceWindow::close);
        form1->FormCreate();
    }

    // The four screen flags, as "FKTW" with a dash for each clear one.
    QString flags() const
    {
        QString s;
        s += form1->Fomenu->isHidden() ? '-' : 'F';
        s += form1->Kestrajatek->isHidden() ? '-' : 'K';
        s += form1->Tortenet->isHidden() ? '-' : 'T';
        s += form1->Webpage->isHidden() ? '-' : 'W';
        return s;
    }

    void setFlags(const QString& s) const
    {
        form1->Fomenu->setVisible(s.contains('F'));
        form1->Kestrajatek->setVisible(s.contains('K'));
        form1->Tortenet->setVisible(s.contains('T'));
        form1->Webpage->setVisible(s.contains('W'));
    }

    static void moveOver(QWidget* control) { mouse::MoveOver(control); }
    static void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse::Click(control, button);
    }
};
