// The program's pictures as the windows will open them: compiled in, of the kind and
// size the windows expect, in the ordinary set and drawn again at twice the pixels, and
// the skin drawn exactly inside the window's shape at each scale.
#include "art/Art.h"
#include "kit/CompactPicture.h"
#include "kit/PictureSet.h"
#include "rules/SkinRegion.h"

#include <QFile>
#include <QImage>

#include <QRegion>
#include <QResource>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace {

// The shape of the skin's outline at `scale`, in the picture's pixels.
QRegion SkinShape(int scale)
{
    QRegion shape;
    for (const rules::SkinRect& r : rules::SkinRegionAt(scale))
        shape += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return shape & QRect(0, 0, rules::kSkinWidth * scale, rules::kSkinHeight * scale);
}

// How much of `fine` (a picture at twice the pixels) is detail that a nearest-neighbour
// enlargement cannot have: the share of its aligned 2 x 2 blocks whose pixels differ
// clearly among themselves. An enlargement has none (bar a little compression noise).
double FineDetail(const QImage& fine)
{
    int blocks = 0, detailed = 0;
    for (int y = 0; y + 1 < fine.height(); y += 2)
        for (int x = 0; x + 1 < fine.width(); x += 2) {
            const int g[] = {qGray(fine.pixel(x, y)), qGray(fine.pixel(x + 1, y)),
                             qGray(fine.pixel(x, y + 1)), qGray(fine.pixel(x + 1, y + 1))};
            ++blocks;
            if (*std::max_element(g, g + 4) - *std::min_element(g, g + 4) > 24)
                ++detailed;
        }
    return double(detailed) / blocks;
}

// The mean difference of two pictures of one size, per channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictures_data();
    void pictures();
    void fineSetIsDrawnAgainNotEnlarged_data();
    void fineSetIsDrawnAgainNotEnlarged();
    void skinIsDrawnInsideTheWindowShape_data();
    void skinIsDrawnInsideTheWindowShape();
    void skinTilesHoldTheSkinsPixels_data() { skinIsDrawnInsideTheWindowShape_data(); }
    void skinTilesHoldTheSkinsPixels();
    void handCursorPointsWithItsFingertip_data();
    void handCursorPointsWithItsFingertip();
};

void ArtTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("kind");

    struct Entry {
        const char* name;
        const QString& path;
        QSize size;
        const char* kind;
    };
    const Entry entries[] = {
        {"skin", art::kSkin, {802, 627}, "bmp24"},
        {"desktop", art::kDesktop, {642, 482}, "jpeg"},
        {"game screen", art::kGameScreen, {642, 482}, "bmp24"},
        {"mail", art::kMail, {642, 482}, "bmp24"},
        {"web page", art::kWebPage, {642, 482}, "bmp24"},
        {"cursor", art::kHandCursor, {32, 32}, "png"},
        {"female portrait", art::kPortraitFemale, {160, 120}, "bmp24"},
        {"male portrait", art::kPortraitMale, {160, 120}, "bmp24"},
        {"heroine beside default", art::kHeroineBesideDefault, {160, 120}, "bmp24"},
        {"heroine beside own", art::kHeroineBesideOwn, {160, 120}, "bmp24"},
        {"survivor front", art::kSurvivorFront, {120, 218}, "jpeg"},
        {"survivor back", art::kSurvivorBack, {120, 218}, "jpeg"},
        {"classic front", art::kClassicFront, {120, 218}, "jpeg"},
        {"classic back", art::kClassicBack, {120, 218}, "jpeg"},
        {"read-me", art::kReadme, {800, 4855}, "jpeg"},
    };
    // Every picture in every set, of the same kind, the fine set at exactly twice the size.
    for (int scale : art::kScales) {
        for (const Entry& e : entries)
            QTest::addRow("%s @%dx", e.name, scale)
                << art::AtScale(e.path, scale) << e.size * scale << QByteArray(e.kind);
        for (const art::IconEntry& entry : art::kIcons)
            for (int n : entry.sizes)
                QTest::addRow("%s %d @%dx", entry.stem.data(), n, scale)
                    << art::AtScale(art::IconPath(entry.icon, n), scale) << QSize(n, n) * scale
                    << QByteArray("png");
    }
}

void ArtTest::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, kind);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    if (kind == "bmp24") {
        // The screens' bitmaps are stored with 24 bits per pixel, no alpha.
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    } else if (kind == "jpeg") {
        QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    } else {
        QVERIFY(bytes.startsWith("\x89PNG"));
    }
    const QImage image = QImage::fromData(bytes);
    QCOMPARE(image.size(), size);
    if (kind == "png") {
        // Icons and cursor are shaped by their alpha: clear corners, solid middle.
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, 0)), 0);
        const bool cursor = path == art::kHandCursor || path == art::AtScale(art::kHandCursor, 2);
        if (!cursor)
            QVERIFY(qAlpha(image.pixel(size.width() / 2, size.height() / 2)) > 200);
    }
}

void ArtTest::fineSetIsDrawnAgainNotEnlarged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("crop"); // in logical pixels

    // The desktop's icons along the top, painted objects with ink outlines and lettering.
    QTest::newRow("desktop icons") << art::kDesktop << QRect(10, 5, 410, 70);
    // Text of the read-me: a stretch of paragraphs below the banner and the contents.
    QTest::newRow("read-me text") << art::kReadme << QRect(40, 1200, 720, 400);
    QTest::newRow("game screen words") << art::kGameScreen << QRect(90, 60, 420, 280);
    QTest::newRow("skin power button") << art::kSkin << QRect(735, 285, 56, 56);
    QTest::newRow("heroine icon") << art::IconPath(art::Icon::Heroine, 48) << QRect(0, 0, 48, 48);
}

void ArtTest::fineSetIsDrawnAgainNotEnlarged()
{
    QFETCH(QString, path);
    QFETCH(QRect, crop);
    const QImage ordinary = QImage(path).convertToFormat(QImage::Format_RGB32).copy(crop);
    const QImage fine = QImage(art::AtScale(path, 2))
                            .convertToFormat(QImage::Format_RGB32)
                            .copy(QRect(crop.topLeft() * 2, crop.size() * 2));
    QVERIFY(!ordinary.isNull() && !fine.isNull());

    // An enlargement of the ordinary picture has no detail of its own ...
    const QImage enlarged =
        ordinary.scaled(crop.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(FineDetail(enlarged), 0.0);
    // ... the fine picture has plenty, on the edges of every stroke and letter,
    const double detail = FineDetail(fine);
    QVERIFY2(detail > 0.03, qPrintable(QString::number(detail)));
    const double fromEnlarged = MeanDifference(fine, enlarged);
    QVERIFY2(fromEnlarged > 2.0, qPrintable(QString::number(fromEnlarged)));
    // ... and yet it is the same picture: reduced again, it is close to the ordinary one.
    const QImage reduced =
        fine.scaled(crop.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double fromOrdinary = MeanDifference(reduced, ordinary);
    QVERIFY2(fromOrdinary < 10.0, qPrintable(QString::number(fromOrdinary)));
}

void ArtTest::skinIsDrawnInsideTheWindowShape_data()
{
    QTest::addColumn<int>("scale");
    for (int scale : art::kScales)
        QTest::addRow("@%dx", scale) << scale;
}

void ArtTest::skinIsDrawnInsideTheWindowShape()
{
    QFETCH(int, scale);
    const QImage skin =
        QImage(art::AtScale(art::kSkin, scale)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!skin.isNull());
    const QRegion shape = SkinShape(scale);
    auto at = [&](int x, int y) { return qGray(skin.pixel(x * scale, y * scale)); };

    // Outside the shape nothing may show should the mask be a pixel off: plain black.
    for (const QRect& r : QRegion(skin.rect()) - shape)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(qGray(skin.pixel(x, y)) < 8,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    // The silver rim runs along the shape's edge on every side: three window pixels in
    // from the edge the picture is bright metal, far from the dark screen.
    const int screenGray = at(81 + 321, 72 + 241);
    QVERIFY(screenGray < 70);
    for (int y = 70 * scale; y < 580 * scale; y += 7) {
        int left = 0;
        while (!shape.contains(QPoint(left, y)))
            ++left;
        int right = skin.width() - 1;
        while (!shape.contains(QPoint(right, y)))
            --right;
        QVERIFY2(qGray(skin.pixel(left + 3 * scale, y)) > screenGray + 50,
                 qPrintable(QString::number(y)));
        QVERIFY2(qGray(skin.pixel(right - 3 * scale, y)) > screenGray + 50,
                 qPrintable(QString::number(y)));
    }
    for (int x = 60; x < 740; x += 11) {
        QVERIFY2(at(x, 1 + 3) > screenGray + 50, qPrintable(QString::number(x)));
        QVERIFY2(at(x, 626 - 3) > screenGray + 50, qPrintable(QString::number(x)));
    }

    // The power button lies under its hot-spot (741, 292, 44 x 43) on the black bezel.
    QVERIFY(at(741 + 22 - 8, 292 + 21 + 8) > 100);
    QVERIFY(at(741 - 8, 292 + 21) < 30);
}

// The skin's tiles stored at build time are what the program draws: they must hold the
// bitmap's pixels exactly, in both sets.
void ArtTest::skinTilesHoldTheSkinsPixels()
{
    QFETCH(int, scale);
    const QString skin = art::AtScale(art::kSkin, scale);
    QFile stored(skin + QStringLiteral(".tiles"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const kit::CompactPicture tiles = kit::CompactPicture::FromStored(stored.readAll());
    QVERIFY(!tiles.isNull());
    const QImage bitmap = QImage(skin).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tiles.size(), bitmap.size());
    QImage drawn = tiles.ToImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(bitmap.devicePixelRatio());
    QCOMPARE(drawn, bitmap);
    // Most of the frame fits palettes: well under half of the bitmap's four bytes a pixel.
    QVERIFY(tiles.SizeInBytes() < bitmap.sizeInBytes() / 2);
    // The ordinary set's tiles are drawn straight from the program file, so it keeps them
    // uncompressed; the fine set's are unpacked once, on the screens that use them.
    if (scale == 1)
        QCOMPARE(QResource(stored.fileName()).compressionAlgorithm(), QResource::NoCompression);
    // And the tablet draws them: at each set's own ratio, the bitmap's pixels.
    const kit::CompactPicture loaded = kit::LoadCompactPicture(art::kSkin, scale);
    QCOMPARE(loaded.devicePixelRatio(), qreal(scale));
    drawn = loaded.ToImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(bitmap.devicePixelRatio());
    QCOMPARE(drawn, bitmap);
}

void ArtTest::handCursorPointsWithItsFingertip_data()
{
    QTest::addColumn<int>("scale");
    for (int scale : art::kScales)
        QTest::addRow("@%dx", scale) << scale;
}

void ArtTest::handCursorPointsWithItsFingertip()
{
    QFETCH(int, scale);
    const QImage hand(art::AtScale(art::kHandCursor, scale));
    QVERIFY(!hand.isNull());
    // Solid at the hot spot (logical pixels), so the click lands where the finger points.
    const QPoint spot = art::kHandCursorHotSpot * scale;
    int tip = 0;
    for (int y = spot.y(); y <= spot.y() + 2 * scale; ++y)
        for (int x = spot.x() - scale; x <= spot.x() + scale; ++x)
            tip = qMax(tip, qAlpha(hand.pixel(x, y)));
    QVERIFY(tip > 128);
    QCOMPARE(qAlpha(hand.pixel(0, hand.height() - 1)), 0);
    QCOMPARE(qAlpha(hand.pixel(hand.width() - 1, hand.height() - 1)), 0);
}

QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
