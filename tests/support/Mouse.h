// The pointer as the window system reports it to a control, without moving the real one:
// a test's events reach exactly the control it names.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace mouse {

// The pointer passes over a control.
inline void MoveOver(QWidget* control)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// A click on the middle of a control, press and release.
inline void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

} // namespace mouse
