// The screen size as Qt reports it for the primary display.
#include "platform/SystemServices.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

class QtScreen : public Screen {
public:
    QSize PrimarySize() const override
    {
        // Logical pixels: the tablet's artwork is laid out in them, so a scaled
        // high-density display is taken for the size the user sees.
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    }
};

} // namespace

std::unique_ptr<Screen> MakeSystemScreen()
{
    return std::make_unique<QtScreen>();
}

} // namespace platform
