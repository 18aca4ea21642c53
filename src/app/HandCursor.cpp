/*
 * Keeps one hand cursor for the whole program: InstallHandCursor loads it from the resources, and
 * SetHandCursor gives it to a control, or takes the control's own cursor away while none is
 * installed.
 */
#include "app/HandCursor.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace app {

namespace {
std::optional<QCursor>& handCursor()
{
    static std::optional<QCursor> cursor;
    return cursor;
}
} // namespace

void InstallHandCursor()
{
    const QPixmap picture(QStringLiteral(":/art/cursor-hand.png"));
    if (picture.isNull())
        handCursor().reset();
    else
        handCursor().emplace(picture, 6, 0);
}

bool HandCursorInstalled()
{
    return handCursor().has_value();
}

void SetHandCursor(QWidget* control)
{
    if (handCursor())
        control->setCursor(*handCursor());
    else
        control->unsetCursor();
}

} // namespace app
