#include "kit/HandCursor.h"

#include "art/Art.h"
#include "kit/StoredPicture.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace kit {

namespace {
std::optional<QCursor>& handCursor()
{
    static std::optional<QCursor> cursor;
    return cursor;
}
} // namespace

void InstallHandCursor()
{
    const QPixmap picture = StoredPicture(art::kHandCursor);
    if (picture.isNull())
        handCursor().reset();
    else
        handCursor().emplace(picture, art::kHandCursorHotSpot.x(), art::kHandCursorHotSpot.y());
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

} // namespace kit
