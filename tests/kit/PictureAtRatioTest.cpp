// A picture shown at a screen's pixel ratio is decoded when it is first asked for, from
// the set that suits the ratio (the fine one from 1.5 on), and decoded again only when it
// is asked for at another ratio.
#include "kit/PictureAtRatio.h"
#include "art/Art.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture in two sets that tell themselves apart: red in the ordinary set, blue in the
// fine one.
class TwoSets {
public:
    TwoSets()
    {
        QImage ordinary(10, 6, QImage::Format_RGB32), fine(20, 12, QImage::Format_RGB32);
        ordinary.fill(Qt::red);
        fine.fill(Qt::blue);
        ordinary.save(path());
        fine.save(art::AtScale(path(), 2));
    }
    QString path() const { return m_dir.filePath(QStringLiteral("plain.png")); }

private:
    QTemporaryDir m_dir;
};

QRgb Colour(const QPixmap& picture)
{
    return picture.toImage().pixel(picture.width() / 2, picture.height() / 2);
}

} // namespace

class PictureAtRatioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picksTheSetForTheRatio_data();
    void picksTheSetForTheRatio();
    void decodesOncePerRatio();
    void aMissingPictureIsNotLookedForAgain();
    void aCompactPictureReadsTheStoredTiles();
};

void PictureAtRatioTest::picksTheSetForTheRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1") << 1.0 << qRgb(255, 0, 0) << QSize(10, 6);
    QTest::newRow("1.25") << 1.25 << qRgb(255, 0, 0) << QSize(13, 8);
    QTest::newRow("1.49") << 1.49 << qRgb(255, 0, 0) << QSize(15, 9);
    QTest::newRow("1.5") << 1.5 << qRgb(0, 0, 255) << QSize(15, 9);
    QTest::newRow("2") << 2.0 << qRgb(0, 0, 255) << QSize(20, 12);
}

void PictureAtRatioTest::picksTheSetForTheRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QRgb, colour);
    QFETCH(QSize, pixels);
    const TwoSets sets;
    kit::PictureAtRatio<QPixmap> picture(sets.path());
    QVERIFY(picture.NeedsDecoding(ratio));
    const QPixmap& shown = picture.For(ratio);
    QCOMPARE(Colour(shown), colour);
    QCOMPARE(shown.size(), pixels);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(picture.Ratio(), ratio);
}

void PictureAtRatioTest::decodesOncePerRatio()
{
    const TwoSets sets;
    kit::PictureAtRatio<QPixmap> picture(sets.path());
    QCOMPARE(picture.Ratio(), 0.0);
    const qint64 first = picture.For(1).cacheKey();
    QVERIFY(!picture.NeedsDecoding(1));
    QCOMPARE(picture.For(1).cacheKey(), first); // the same pixels, not decoded again

    // Moved to a finer screen: decoded again, from the fine set, once.
    QVERIFY(picture.NeedsDecoding(2));
    const qint64 fine = picture.For(2).cacheKey();
    QVERIFY(fine != first);
    QCOMPARE(Colour(picture.For(2)), qRgb(0, 0, 255));
    QCOMPARE(picture.For(2).cacheKey(), fine);

    // Another picture: nothing of the first is kept.
    picture.SetPath(art::kDesktop);
    QCOMPARE(picture.Ratio(), 0.0);
    QCOMPARE(picture.For(2).size(), QSize(1284, 964));

    // None at all: nothing to decode, at any ratio.
    picture.SetPath({});
    QVERIFY(picture.IsEmpty());
    QVERIFY(!picture.NeedsDecoding(1));
    QVERIFY(picture.For(1).isNull());
}

void PictureAtRatioTest::aMissingPictureIsNotLookedForAgain()
{
    const QTemporaryDir dir;
    kit::PictureAtRatio<QPixmap> picture(dir.filePath(QStringLiteral("none.png")));
    QVERIFY(picture.For(1).isNull());
    QVERIFY(!picture.NeedsDecoding(1)); // not looked for at every paint
    QVERIFY(picture.NeedsDecoding(2));
}

void PictureAtRatioTest::aCompactPictureReadsTheStoredTiles()
{
    kit::PictureAtRatio<kit::CompactPicture> skin(art::kSkin);
    const kit::CompactPicture& ordinary = skin.For(1);
    QCOMPARE(ordinary.size(), QSize(802, 627));
    QCOMPARE(ordinary.devicePixelRatio(), 1.0);
    QCOMPARE(ordinary.ToImage().convertToFormat(QImage::Format_RGB32),
             QImage(art::kSkin).convertToFormat(QImage::Format_RGB32));
    const kit::CompactPicture& fine = skin.For(2);
    QCOMPARE(fine.size(), QSize(1604, 1254));
    QCOMPARE(fine.devicePixelRatio(), 2.0);
}

QTEST_MAIN(PictureAtRatioTest)
#include "PictureAtRatioTest.moc"
