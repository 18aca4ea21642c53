#include "kit/HandCursor.h"

#include "art/Art.h"
#include "kit/PictureSet.h"

#include <QCursor>
#include <QGuiApplication>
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
    // From the set that suits the screens: a cursor of twice the pixels, given the ratio
    // 2, keeps its size on a fine screen.
    const QPixmap picture = LoadPicture(art::kHandCursor, PictureSetFor(qApp->devicePixelRatio()));
    if (picture.isNull()) {
        handCursor().reset();
        return;
    }
    // The hot spot is the fingertip. Qt takes it in logical pixels, but its X11 platform
    // hands it to the server unchanged, where it counts the picture's own pixels.
    const bool inPicturePixels = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPoint spot =
        art::kHandCursorHotSpot * (inPicturePixels ? qRound(picture.devicePixelRatio()) : 1);
    handCursor().emplace(picture, spot.x(), spot.y());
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
