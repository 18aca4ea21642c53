// Stands in for the browser service until the browser module is part of the build: the
// web page screen says plainly that there is no browser instead of showing nothing.
#include "platform/SystemServices.h"

#include <stdexcept>

namespace platform {

namespace {

class NoBrowser : public Browser {
public:
    std::unique_ptr<BrowserView> CreateView(QWidget*) override
    {
        throw std::runtime_error("The web browser is not available.");
    }
};

} // namespace

std::unique_ptr<Browser> MakeSystemBrowser()
{
    return std::make_unique<NoBrowser>();
}

} // namespace platform
