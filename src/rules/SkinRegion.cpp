#include "rules/SkinRegion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

namespace rules {

namespace {
// The outline of the tablet skin: left, top, right, bottom in window pixels (right and
// bottom exclusive), in horizontal bands from top to bottom. Row 0 holds the tabs of
// the three small buttons on the top edge; then the top corners, quarter circles of about
// 45 pixels, the straight sides, and the bottom corners of about 35 pixels.
constexpr SkinRect kRects[] = {
    {90, 0, 98, 1},      {126, 0, 144, 1},    {160, 0, 178, 1},    {46, 1, 760, 2},
    {36, 2, 767, 3},     {33, 3, 771, 4},     {30, 4, 774, 5},     {28, 5, 777, 6},
    {26, 6, 779, 7},     {24, 7, 781, 8},     {22, 8, 782, 9},     {21, 9, 784, 10},
    {19, 10, 785, 11},   {18, 11, 786, 12},   {17, 12, 788, 13},   {16, 13, 789, 14},
    {15, 14, 790, 15},   {14, 15, 791, 16},   {13, 16, 792, 17},   {12, 17, 793, 18},
    {11, 18, 793, 19},   {11, 19, 794, 20},   {10, 20, 795, 21},   {9, 21, 796, 23},
    {8, 23, 797, 24},    {7, 24, 797, 25},    {7, 25, 798, 26},    {6, 26, 798, 27},
    {6, 27, 799, 28},    {5, 28, 799, 29},    {5, 29, 800, 31},    {4, 31, 801, 34},
    {3, 34, 801, 35},    {3, 35, 802, 39},    {2, 39, 802, 40},    {2, 40, 803, 67},
    {1, 67, 803, 101},   {2, 101, 803, 586},  {2, 586, 801, 594},  {2, 594, 800, 596},
    {3, 596, 800, 599},  {3, 599, 799, 600},  {4, 600, 799, 602},  {4, 602, 798, 603},
    {5, 603, 798, 604},  {5, 604, 797, 605},  {6, 605, 797, 606},  {6, 606, 796, 607},
    {7, 607, 796, 608},  {7, 608, 795, 609},  {8, 609, 795, 610},  {8, 610, 794, 611},
    {9, 611, 793, 612},  {10, 612, 792, 613}, {11, 613, 792, 614}, {12, 614, 791, 615},
    {13, 615, 790, 616}, {14, 616, 789, 617}, {15, 617, 788, 618}, {16, 618, 786, 619},
    {17, 619, 785, 620}, {19, 620, 784, 621}, {21, 621, 782, 622}, {23, 622, 780, 623},
    {25, 623, 778, 624}, {28, 624, 776, 625}, {32, 625, 773, 626}, {36, 626, 769, 627},
};
} // namespace

std::span<const SkinRect> SkinRegion()
{
    return kRects;
}

namespace {

struct Point {
    double x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The table's shape clipped to the window, pixel by pixel.
std::vector<bool> ShapeMask()
{
    std::vector<bool> inside(static_cast<size_t>(kSkinWidth * kSkinHeight), false);
    for (const SkinRect& r : kRects)
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, kSkinHeight); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, kSkinWidth); ++x)
                inside[static_cast<size_t>(y * kSkinWidth + x)] = true;
    return inside;
}

// The outline of the shape as closed loops of its corners (pixel corners), walked with
// the inside on the right-hand side, that is clockwise on the screen.
std::vector<std::vector<Point>> OutlineLoops()
{
    const std::vector<bool> inside = ShapeMask();
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kSkinWidth && y < kSkinHeight &&
               inside[static_cast<size_t>(y * kSkinWidth + x)];
    };
    // Every pixel side between inside and outside, as a step from corner to corner.
    struct Step {
        int x, y, dx, dy;
        bool used;
    };
    std::vector<Step> steps;
    std::map<std::pair<int, int>, std::vector<size_t>> from;
    auto add = [&](int x, int y, int dx, int dy) {
        from[{x, y}].push_back(steps.size());
        steps.push_back({x, y, dx, dy, false});
    };
    for (int y = 0; y < kSkinHeight; ++y)
        for (int x = 0; x < kSkinWidth; ++x) {
            if (!in(x, y))
                continue;
            if (!in(x, y - 1))
                add(x, y, 1, 0);
            if (!in(x + 1, y))
                add(x + 1, y, 0, 1);
            if (!in(x, y + 1))
                add(x + 1, y + 1, -1, 0);
            if (!in(x - 1, y))
                add(x, y + 1, 0, -1);
        }
    std::vector<std::vector<Point>> loops;
    for (size_t first = 0; first < steps.size(); ++first) {
        if (steps[first].used)
            continue;
        std::vector<Point> corners;
        size_t at = first;
        while (!steps[at].used) {
            Step& step = steps[at];
            step.used = true;
            const int x = step.x + step.dx, y = step.y + step.dy;
            // Where two pixels touch only at a corner, turn right: the loops stay apart.
            size_t next = at;
            for (size_t candidate : from[{x, y}]) {
                const Step& c = steps[candidate];
                if (c.used)
                    continue;
                const bool right = step.dx * c.dy - step.dy * c.dx > 0;
                if (next == at || right)
                    next = candidate;
            }
            const Step& after = steps[next];
            if (next == at || after.dx != step.dx || after.dy != step.dy)
                corners.push_back({double(x), double(y)});
            if (next == at)
                break;
            at = next;
        }
        // The walk began somewhere along a side: keep only the corners.
        std::vector<Point> loop;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[(i + corners.size() - 1) % corners.size()];
            const Point b = corners[i], c = corners[(i + 1) % corners.size()];
            if ((b.x - a.x) * (c.y - b.y) != (b.y - a.y) * (c.x - b.x))
                loop.push_back(b);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

// A loop with its stair steps cut, see SkinRegionAt. A corner is cut when the sides on
// both its hands are steps of a staircase: a side whose two ends turn opposite ways. A
// side whose ends turn the same way (the top of a key tab, the edge of a bump or of the
// notch between two tabs) keeps its corners, and so do the one-pixel sides that lead up
// to it: a tab keeps its square shape.
std::vector<Point> Smoothed(const std::vector<Point>& corners)
{
    constexpr double kReach = 8.0; // the longest part of a side a cut may take
    const size_t n = corners.size();
    auto at = [&](size_t i) { return corners[(i + n) % n]; };
    auto turn = [&](size_t i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1);
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        return cross > 0 ? 1 : -1;
    };
    auto stair = [&](size_t i) { return turn(i) != turn(i + 1); }; // the side from i to i + 1
    auto length = [&](size_t i) {                                  // the side from i to i + 1
        const Point a = at(i), b = at(i + 1);
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    std::vector<bool> kept(n);
    for (size_t i = 0; i < n; ++i)
        kept[i] = !(stair(i + n - 1) && stair(i));
    std::vector<bool> keep = kept;
    for (size_t i = 0; i < n; ++i)
        if (!kept[i] && ((length(i + n - 1) <= 1 && kept[(i + n - 1) % n]) ||
                         (length(i) <= 1 && kept[(i + 1) % n])))
            keep[i] = true;
    std::vector<Point> out;
    auto emit = [&](Point point) {
        if (out.empty() || !(out.back() == point))
            out.push_back(point);
    };
    for (size_t i = 0; i < n; ++i) {
        const Point p = at(i);
        if (keep[i]) {
            emit(p);
            continue;
        }
        const Point before = at(i - 1 + n), after = at(i + 1);
        const double lengthIn = std::hypot(p.x - before.x, p.y - before.y);
        const double lengthOut = std::hypot(after.x - p.x, after.y - p.y);
        const double back = std::min(lengthIn / 2, kReach);
        const double ahead = std::min(lengthOut / 2, kReach);
        emit({p.x + (before.x - p.x) / lengthIn * back, p.y + (before.y - p.y) / lengthIn * back});
        emit(
            {p.x + (after.x - p.x) / lengthOut * ahead, p.y + (after.y - p.y) / lengthOut * ahead});
    }
    if (out.size() > 1 && out.front() == out.back())
        out.pop_back();
    return out;
}

} // namespace

std::vector<SkinRect> SkinRegionAt(double scale)
{
    if (scale == 1.0)
        return {kRects, kRects + std::size(kRects)};
    std::vector<std::vector<Point>> loops = OutlineLoops();
    for (std::vector<Point>& loop : loops)
        loop = Smoothed(loop);
    // Fill the smoothed loops at the device's pixels: a pixel is inside when its middle is
    // (even-odd rule), row by row; equal rows make one band.
    const int width = static_cast<int>(std::ceil(kSkinWidth * scale));
    const int height = static_cast<int>(std::ceil(kSkinHeight * scale));
    std::vector<SkinRect> bands;
    std::vector<std::pair<int, int>> spans, previous;
    size_t previousFirst = 0;
    std::vector<double> crossings;
    for (int row = 0; row < height; ++row) {
        const double y = (row + 0.5) / scale;
        crossings.clear();
        for (const std::vector<Point>& loop : loops)
            for (size_t i = 0; i < loop.size(); ++i) {
                const Point a = loop[i], b = loop[(i + 1) % loop.size()];
                if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                    crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(crossings.begin(), crossings.end());
        spans.clear();
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int left = std::max(0, static_cast<int>(std::ceil(crossings[i] * scale - 0.5)));
            const int right =
                std::min(width, static_cast<int>(std::ceil(crossings[i + 1] * scale - 0.5)));
            if (left < right)
                spans.emplace_back(left, right);
        }
        if (!spans.empty() && spans == previous) {
            for (size_t i = previousFirst; i < bands.size(); ++i)
                bands[i].bottom = row + 1;
            continue;
        }
        previousFirst = bands.size();
        for (const auto& [left, right] : spans)
            bands.push_back({left, row, right, row + 1});
        previous = spans;
    }
    return bands;
}

} // namespace rules
