// The shape of the tablet window: the rectangles that make up the skin's outline. The
// window's mask and the drawing of the skin both come from this one table.
#pragma once

#include <span>

namespace rules {

struct SkinRect {
    int left, top, right, bottom; // right and bottom exclusive
    friend bool operator==(const SkinRect&, const SkinRect&) = default;
};

inline constexpr int kSkinWidth = 802;
inline constexpr int kSkinHeight = 627;

std::span<const SkinRect> SkinRegion();

} // namespace rules
