// Which of the tablet's screens are on view, for the tests.
#pragma once

#include <QString>
#include <QWidget>

// The tablet's four screens as "FKTW" (desktop, game screen, mail, web page), with a dash
// for each one hidden. A screen the tablet does not have ends the test.
inline QString ScreenFlags(const QWidget& tablet)
{
    const auto hidden = [&tablet](const char* name) {
        auto* screen = tablet.findChild<QWidget*>(QLatin1String(name));
        if (!screen)
            qFatal("the tablet has no screen named %s", name);
        return screen->isHidden();
    };
    QString s;
    s += hidden("desktop") ? '-' : 'F';
    s += hidden("gameScreen") ? '-' : 'K';
    s += hidden("mailScreen") ? '-' : 'T';
    s += hidden("webPageScreen") ? '-' : 'W';
    return s;
}
