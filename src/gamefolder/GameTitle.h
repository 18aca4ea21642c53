// The game's title: the program's name in a taskbar or window list, the caption of its
// error box, and the subject of the desktop's mail link.
#pragma once

#include <string_view>

namespace gamefolder {

inline constexpr std::string_view kGameTitle = "Kestra Vale and the Azure Crypt";

} // namespace gamefolder
