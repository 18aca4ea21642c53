// The shape of the tablet window: the rectangles that make up the skin's outline. The
// window's mask and the drawing of the skin both come from this one table.
#pragma once

#include <span>
#include <vector>

namespace rules {

struct SkinRect {
    int left, top, right, bottom; // right and bottom exclusive
    friend bool operator==(const SkinRect&, const SkinRect&) = default;
};

inline constexpr int kSkinWidth = 802;
inline constexpr int kSkinHeight = 627;

std::span<const SkinRect> SkinRegion();

// The same outline on a screen with `scale` device pixels per window pixel, in device
// pixels, clipped to the window. At scale 1 it is the table itself. At a finer scale the
// table's stair steps are smoothed: where the outline steps along a curve, it runs
// through the middles of the steps, so a rounded corner made of whole window pixels
// becomes the curve it stands for; straight runs, and the sides of the key tabs and of
// other one-pixel bumps, keep their exact edges. It never strays more than half a window
// pixel from the table.
std::vector<SkinRect> SkinRegionAt(double scale);

} // namespace rules
