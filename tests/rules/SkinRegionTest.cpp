// The tablet's outline: the rectangles the window's shape and the skin's drawing share.
#include "rules/SkinRegion.h"

#include <QTest>

#include <algorithm>
#include <vector>

using rules::SkinRect;

namespace {
std::vector<SkinRect> bandsBetween(int top, int bottom)
{
    std::vector<SkinRect> out;
    for (const SkinRect& r : rules::SkinRegion())
        if (r.top >= top && r.bottom <= bottom)
            out.push_back(r);
    return out;
}

} // namespace

class SkinRegionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandsCoverTheWindowFromTopToBottom();
    void tellingRows();
    void cornersStepSteadilyInward();
};

void SkinRegionTest::bandsCoverTheWindowFromTopToBottom()
{
    const auto region = rules::SkinRegion();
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

QTEST_GUILESS_MAIN(SkinRegionTest)
#include "SkinRegionTest.moc"
