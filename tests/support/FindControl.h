// Tests reach a window's controls as a user's tools would: by the object name the window
// gives each control, never through the window's members.
#pragma once

#include "Fixture.h"

#include <QObject>
#include <QString>

// The control of kind `T` named `name` inside `window`. A window without it ends the test
// program at once, naming the control, instead of failing later on a null pointer.
template <typename T = QWidget> T* FindControl(const QObject& window, const char* name)
{
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    FixtureRequire(control != nullptr,
                   QStringLiteral("%1 has no %2 named \"%3\"")
                       .arg(window.objectName(), QLatin1String(T::staticMetaObject.className()),
                            QLatin1String(name)));
    return control;
}
