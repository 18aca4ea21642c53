#include "platform/BusyWait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>

namespace platform {

namespace {

bool isInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // The close box; a close made by the program itself still goes through.
        return event->spontaneous();
    default:
        return false;
    }
}

} // namespace

BusyWait::BusyWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

BusyWait::~BusyWait()
{
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

void BusyWait::Run(QEventLoop& loop)
{
    // Input is dropped here rather than left queued (ExcludeUserInputEvents would keep
    // it), so clicks made while waiting do not all land at once afterwards.
    loop.exec();
}

bool BusyWait::eventFilter(QObject* watched, QEvent* event)
{
    if (isInput(event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace platform
