// The program's window icons: the heroine's portrait and, for the browser, a globe.
#pragma once

#include <QIcon>

#include <initializer_list>

namespace kit {

// The heroine's portrait at the given sizes (pixels square).
QIcon HeroineIcon(std::initializer_list<int> sizes);
// A globe at the given sizes.
QIcon GlobeIcon(std::initializer_list<int> sizes);

} // namespace kit
