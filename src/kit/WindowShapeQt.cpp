// Windowing systems we do not shape ourselves: the window keeps its mask in window pixels.
#include "kit/WindowShape.h"

namespace kit {

bool SetDeviceMask(QWidget*, const QRegion&)
{
    return false;
}

bool ShapeIsDrawn()
{
    return false;
}

} // namespace kit

