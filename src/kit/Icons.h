// The program's window icons: the heroine's portrait and, for the browser, a globe.
// Their pictures are decoded when a window first needs them.
#pragma once

#include "art/Table.h"

#include <QIcon>

#include <initializer_list>

namespace kit {

// The heroine's portrait at the given sizes (pixels square); only sizes that are drawn
// compile.
QIcon HeroineIcon(std::initializer_list<art::HeroineSize> sizes);
// A globe at the given sizes.
QIcon GlobeIcon(std::initializer_list<art::GlobeSize> sizes);

} // namespace kit
