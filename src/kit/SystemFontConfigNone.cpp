#include "kit/SystemFontConfig.h"

namespace kit {

void LoadSystemFontConfig()
{
    // The platform's font database needs no set-up of its own ahead.
}

} // namespace kit
