// A tablet window over a real temporary game folder, with recording stand-ins for
// what would leave the machine, and the graphics-settings window linked to it.
#pragma once

#include "FakeServices.h"
#include "GameFolder.h"
#include "browser/WebPageScreen.h"
#include "tablet/MailScreen.h"
#include "tablet/Unit1.h"
#include "tablet/Unit6.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

struct Tablet {
    GameFolder game;
    FakeServices fakes;
    std::unique_ptr<TForm6> form6 = std::make_unique<TForm6>();
    std::unique_ptr<TForm1> form1 = std::make_unique<TForm1>(fakes.services);

    Tablet()
    {
        form1->SetLinks({form6.get(), nullptr, {}});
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

    // The pointer passes over a control, as the window system reports it.
    static void moveOver(QWidget* control)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
    }

    // A left click on a control, press and release.
    static void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &release);
    }
};
