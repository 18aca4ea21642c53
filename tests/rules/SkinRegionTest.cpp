// The tablet's outline: the rectangles the window's shape and the skin's drawing share.
#include "rules/SkinRegion.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using rules::SkinRect;

namespace {
// Keeps the table's order and takes only rectangles lying wholly within rows top to bottom, bottom
// excluded. One that straddles either limit is dropped, so callers pass rows where bands really
// begin and end.
std::vector<SkinRect> bandsBetween(int top, int bottom)
{
    std::vector<SkinRect> out;
    for (const SkinRect& r : rules::SkinRegion())
        if (r.top >= top && r.bottom <= bottom)
            out.push_back(r);
    return out;
}

// A shape as a grid of pixels, `width` x `height`, from its bands.
struct Grid {
    int width, height;
    std::vector<bool> inside;
    // Right and bottom edges are exclusive. Bands are clipped to the grid, so one reaching past it
    // cannot write outside the vector.
    Grid(const std::vector<SkinRect>& bands, int w, int h)
        : width(w), height(h), inside(static_cast<size_t>(w * h))
    {
        for (const SkinRect& r : bands)
            for (int y = std::max(r.top, 0); y < std::min(r.bottom, h); ++y)
                for (int x = std::max(r.left, 0); x < std::min(r.right, w); ++x)
                    inside[static_cast<size_t>(y * w + x)] = true;
    }
    // Anything off the grid counts as outside, which lets the tests probe beyond the borders
    // without checks of their own.
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height &&
               inside[static_cast<size_t>(y * width + x)];
    }
    // Gives the width when the row is empty. Gaps further right do not show.
    int leftEdge(int y) const
    {
        int x = 0;
        while (x < width && !at(x, y))
            ++x;
        return x;
    }
};

Grid TableGrid()
{
    const auto table = rules::SkinRegion();
    return Grid({table.begin(), table.end()}, rules::kSkinWidth, rules::kSkinHeight);
}

Grid GridAt(double scale)
{
    return Grid(rules::SkinRegionAt(scale), int(std::ceil(rules::kSkinWidth * scale)),
                int(std::ceil(rules::kSkinHeight * scale)));
}

} // namespace

// Tests the fixed table of rectangles first, then the outline computed for a scale. The latter is
// painted into a Grid and compared pixel by pixel with the table, so its own division into bands
// does not matter, except at scale 1.
class SkinRegionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandsCoverTheWindowFromTopToBottom();
    void tellingRows();
    void cornersStepSteadilyInward();
    void finerOutlineStraysOnlyAtTheSteps_data();
    void finerOutlineStraysOnlyAtTheSteps();
    void finerOutlineKeepsStraightRunsAndTabs();
    void finerOutlineSmoothsTheCorners();
};

void SkinRegionTest::bandsCoverTheWindowFromTopToBottom()
{
    const auto region = rules::SkinRegion();
    // Made up of 3 tabs, 1 band under them, 32 in the upper corners, 2 along the sides, 29 in the
    // lower corners and 1 at the bottom.
    QCOMPARE(region.size(), std::size_t(68));
    int left = 10000, right = 0, bottom = 0;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const SkinRect& r = region[i];
        QVERIFY(r.left < r.right && r.top < r.bottom);
        if (i > 0) {
            const SkinRect& before = region[i - 1];
            // Sorted in bands: a rectangle starts either in the band before it or where
            // that band ends, leaving no row uncovered.
            QVERIFY(r.top == before.top ? r.left >= before.right : r.top == before.bottom);
        }
        left = std::min(left, r.left);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    QCOMPARE(region.front().top, 0);
    QCOMPARE(left, 1);
    QCOMPARE(right, 803);
    QCOMPARE(bottom, 627);
}

void SkinRegionTest::tellingRows()
{
    const std::vector<SkinRect> tabs = bandsBetween(0, 1);
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    QVERIFY((tabs == std::vector<SkinRect>{{90, 0, 98, 1}, {126, 0, 144, 1}, {160, 0, 178, 1}}));
    QVERIFY((bandsBetween(1, 2) == std::vector<SkinRect>{{46, 1, 760, 2}}));
    QVERIFY((bandsBetween(67, 101) == std::vector<SkinRect>{{1, 67, 803, 101}}));
    QVERIFY((bandsBetween(101, 586) == std::vector<SkinRect>{{2, 101, 803, 586}}));
    QVERIFY((bandsBetween(626, 627) == std::vector<SkinRect>{{36, 626, 769, 627}}));
}

void SkinRegionTest::cornersStepSteadilyInward()
{
    const std::vector<SkinRect> top = bandsBetween(2, 67);
    QCOMPARE(top.size(), std::size_t(32));
    QCOMPARE(top.front().left, 36);
    QCOMPARE(top.front().right, 767);
    QCOMPARE(top.back().left, 2);
    QCOMPARE(top.back().right, 803);
    for (std::size_t i = 1; i < top.size(); ++i) {
        // Going down, neither side may retreat, and the next check demands that at least one
        // moves: two equal neighbours would be a single band.
        QVERIFY(top[i].left <= top[i - 1].left && top[i].right >= top[i - 1].right);
        QVERIFY(!(top[i].left == top[i - 1].left && top[i].right == top[i - 1].right));
    }

    const std::vector<SkinRect> bottom = bandsBetween(586, 626);
    QCOMPARE(bottom.size(), std::size_t(29));
    QCOMPARE(bottom.front().left, 2);
    QCOMPARE(bottom.front().right, 801);
    QCOMPARE(bottom.back().left, 32);
    QCOMPARE(bottom.back().right, 773);
    for (std::size_t i = 1; i < bottom.size(); ++i) {
        QVERIFY(bottom[i].left >= bottom[i - 1].left && bottom[i].right <= bottom[i - 1].right);
        QVERIFY(!(bottom[i].left == bottom[i - 1].left && bottom[i].right == bottom[i - 1].right));
    }
}

void SkinRegionTest::finerOutlineStraysOnlyAtTheSteps_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void SkinRegionTest::finerOutlineStraysOnlyAtTheSteps()
{
    QFETCH(double, scale);
    const Grid table = TableGrid();
    const Grid fine = GridAt(scale);
    int strays = 0;
    for (int y = 0; y < fine.height; ++y)
        for (int x = 0; x < fine.width; ++x) {
            // Where every window pixel within half a pixel of this one's middle agrees,
            // the finer outline agrees too: it may stray only around the steps.
            const double cx = (x + 0.5) / scale, cy = (y + 0.5) / scale;
            // At scale 2, device pixel 3 has its middle at 1.75, in window pixel 1. The probes at
            // 1.25 and 2.25 fall in pixels 1 and 2, so a step between those two leaves it
            // unsettled. floor matters at the border: -0.25 must become -1, outside, where a plain
            // cast would give 0.
            const bool in = table.at(int(std::floor(cx)), int(std::floor(cy)));
            bool settled = true;
            for (double dy : {-0.5, 0.0, 0.5})
                for (double dx : {-0.5, 0.0, 0.5})
                    settled = settled &&
                              table.at(int(std::floor(cx + dx)), int(std::floor(cy + dy))) == in;
            if (fine.at(x, y) != in) {
                ++strays;
                QVERIFY2(!settled, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    // Unscaled, the outline must equal the table rectangle for rectangle, order included. At other
    // scales no stray at all would mean the steps were merely enlarged, not smoothed.
    if (scale == 1.0) {
        QCOMPARE(strays, 0);
        const auto table1 = rules::SkinRegion();
        QVERIFY(rules::SkinRegionAt(1) == std::vector<SkinRect>(table1.begin(), table1.end()));
    } else {
        QVERIFY(strays > 0);
    }
}

void SkinRegionTest::finerOutlineKeepsStraightRunsAndTabs()
{
    const Grid fine = GridAt(2);
    // The key tabs on the top edge stay square, two device rows high, exactly in place.
    for (int y = 0; y < 2; ++y)
        for (int x = 150; x < 400; ++x) {
            // The table's tabs doubled: 90 to 98 becomes 180 to 196, and likewise for the other
            // two.
            const bool tab =
                (x >= 180 && x < 196) || (x >= 252 && x < 288) || (x >= 320 && x < 356);
            QVERIFY2(fine.at(x, y) == tab, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    // The long straight sides, and the bump on the left, keep their exact edges.
    for (int y = 2 * 110; y < 2 * 580; ++y) {
        // Twice the table's left edge of 2. The rows stay a little inside the band from 101 to
        // 586, away from the steps at its ends.
        QCOMPARE(fine.leftEdge(y), 4);
        QVERIFY(fine.at(fine.width - 1, y));
    }
    // Here the table's left edge is 1, for rows 67 to 101.
    for (int y = 2 * 68; y < 2 * 100; ++y)
        QCOMPARE(fine.leftEdge(y), 2);
    for (int x = 2 * 100; x < 2 * 700; ++x) {
        // Device row 1 is still window row 0, where only the tabs are inside. Row 2 begins the
        // full-width band, and row 1253 is the last one inside.
        QVERIFY(!fine.at(x, 1 * 2 - 1) || (x >= 180 && x < 196) || (x >= 252 && x < 288) ||
                (x >= 320 && x < 356));
        QVERIFY(fine.at(x, 1 * 2));
        QVERIFY(fine.at(x, 626 * 2 + 1) && !fine.at(x, 627 * 2));
    }
}

void SkinRegionTest::finerOutlineSmoothsTheCorners()
{
    // The table's steps enlarged change only between pairs of device rows. The finer
    // outline steps within pairs too: its corners step a device pixel at a time.
    const Grid fine = GridAt(2);
    // The baseline: each window pixel becomes a plain block of two by two.
    const Grid enlarged = [] {
        std::vector<SkinRect> doubled;
        for (const SkinRect& r : rules::SkinRegion())
            doubled.push_back({r.left * 2, r.top * 2, r.right * 2, r.bottom * 2});
        return Grid(doubled, rules::kSkinWidth * 2, rules::kSkinHeight * 2);
    }();
    for (const auto& [top, bottom] : {std::pair{4, 80}, std::pair{1180, 1252}}) {
        int withinPairs = 0, enlargedWithinPairs = 0, rows = 0;
        // Starting at an odd row compares the two device rows of one window row, such as 5 with 4.
        // Starting at an even one would compare neighbouring window rows, and the enlarged table
        // would show changes too.
        for (int y = top + 1; y < bottom; y += 2, ++rows) {
            withinPairs += fine.leftEdge(y) != fine.leftEdge(y - 1);
            enlargedWithinPairs += enlarged.leftEdge(y) != enlarged.leftEdge(y - 1);
        }
        QCOMPARE(enlargedWithinPairs, 0);
        // The ranges hold 38 and 36 pairs, so either needs at least 13 changes within pairs. The
        // loop after this compares all neighbouring rows, across pairs as well.
        QVERIFY2(withinPairs > rows / 3, qPrintable(QString::number(withinPairs)));
        // And always the same way, inward towards the top or bottom edge: no zigzag.
        for (int y = top + 1; y < bottom; ++y)
            QVERIFY2(top < 600 ? fine.leftEdge(y) <= fine.leftEdge(y - 1)
                               : fine.leftEdge(y) >= fine.leftEdge(y - 1),
                     qPrintable(QString::number(y)));
    }
}

QTEST_GUILESS_MAIN(SkinRegionTest)
#include "SkinRegionTest.moc"
