// The size of the screen as the program sees it.
#pragma once

#include <QSize>

namespace platform {

class Screen {
public:
    virtual ~Screen() = default;
    // Width and height of the primary display, in the pixels the program works in.
    virtual QSize PrimarySize() const = 0;
};

} // namespace platform
