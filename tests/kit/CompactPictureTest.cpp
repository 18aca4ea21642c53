// A picture held compactly gives back exactly its pixels, drawn whole or in part and at a
// finer screen's ratio, and takes less room the fewer colours its parts have.
#include "kit/CompactPicture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

using kit::CompactPicture;

// A frame in a flat shade around steps of 8 x 8 pixels: every 64 x 64 part has
// well under 256 colours.
QImage FewColours(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool frame =
                x < 20 || y < 20 || x >= size.width() - 20 || y >= size.height() - 20;
            image.setPixel(x, y,
                           frame ? qRgb(30, 30, 34) : qRgb(40 + x / 8 % 97, 40 + y / 8 % 89, 60));
        }
    return image;
}

// Every pixel its own colour: no part fits a palette.
QImage Noise(QSize size, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb colour = random.generate();
            image.setPixel(x, y, alpha ? colour : (colour | 0xff000000u));
        }
    return image;
}

// The flat part on the left, noise on the right: tiles of both kinds side by side.
QImage Mixed(QSize size)
{
    QImage image = FewColours(size);
    QPainter painter(&image);
    painter.drawImage(QPoint(size.width() / 2, 0), Noise(size, false), QRect(QPoint(), size));
    return image;
}

// `picture` drawn at its ratio on a device of the same ratio, through the part `area`
// (logical pixels) only, over a colour nothing in the pictures has.
QImage DrawnOver(const CompactPicture& picture, QRect area)
{
    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(picture.devicePixelRatio());
    canvas.fill(qRgb(255, 0, 255));
    QPainter painter(&canvas);
    painter.setClipRect(area);
    picture.Draw(painter, area);
    return canvas;
}

QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class CompactPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void givesBackEveryPixel_data();
    void givesBackEveryPixel();
    void drawsOnlyWhatIsAskedFor();
    void drawsAtAFinerRatio();
    void takesLessRoomForFewerColours();
    void keepsTransparency();
    void nullPicture();
    void storedReadsBackTheSame_data();
    void storedReadsBackTheSame();
    void damagedStoreIsRefused_data();
    void damagedStoreIsRefused();
    void damagedTileIsDrawnBlack();
};

void CompactPictureTest::givesBackEveryPixel_data()
{
    QTest::addColumn<QImage>("picture");
    // Sizes that are not whole tiles leave narrow and low tiles at the edges.
    QTest::newRow("few colours, whole tiles") << FewColours({128, 64});
    QTest::newRow("few colours, 802 x 627") << FewColours({802, 627});
    QTest::newRow("noise, 70 x 130") << Noise({70, 130}, false);
    QTest::newRow("mixed, 300 x 200") << Mixed({300, 200});
    QTest::newRow("one pixel") << FewColours({1, 1});
    // Exactly 256 colours in one tile still fits its palette; 257 do not.
    QImage full(16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i)
        full.setPixel(i % 16, i / 16, qRgb(i, 255 - i, i / 2));
    QTest::newRow("256 colours") << full;
    QImage over(17, 16, QImage::Format_RGB32);
    over.fill(Qt::white);
    for (int i = 0; i < 256; ++i)
        over.setPixel(i % 16, i / 16, qRgb(i, 255 - i, i / 2));
    over.setPixel(16, 0, qRgb(1, 2, 3));
    QTest::newRow("257 colours") << over;
    QTest::newRow("24-bit source") << Mixed({100, 70}).convertToFormat(QImage::Format_RGB888);
}

void CompactPictureTest::givesBackEveryPixel()
{
    QFETCH(QImage, picture);
    const CompactPicture compact(picture);
    QCOMPARE(compact.size(), picture.size());
    QCOMPARE(Opaque(compact.ToImage()), Opaque(picture));
    const QRect whole(QPoint(), picture.size());
    QCOMPARE(Opaque(DrawnOver(compact, whole)), Opaque(picture));
}

void CompactPictureTest::drawsOnlyWhatIsAskedFor()
{
    const QImage picture = Mixed({300, 200});
    const CompactPicture compact(picture);
    // Across tile borders: the part is drawn exactly, the rest is left as it was.
    const QRect area(50, 40, 170, 90);
    const QImage drawn = Opaque(DrawnOver(compact, area));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = area.contains(x, y) ? picture.pixel(x, y) : qRgb(255, 0, 255);
            if (drawn.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
}

void CompactPictureTest::drawsAtAFinerRatio()
{
    QImage fine = Mixed({200, 130});
    fine.setDevicePixelRatio(2);
    const CompactPicture compact(fine);
    QCOMPARE(compact.devicePixelRatio(), 2.0);
    // Drawn over the whole logical size, every device pixel is the fine picture's own.
    const QImage drawn = DrawnOver(compact, QRect(0, 0, 100, 65));
    QCOMPARE(drawn.size(), fine.size());
    QCOMPARE(Opaque(drawn), Opaque(fine));
}

void CompactPictureTest::takesLessRoomForFewerColours()
{
    const qsizetype full = 802 * 627 * 4;
    // One byte a pixel, and a palette per tile.
    QVERIFY(CompactPicture(FewColours({802, 627})).SizeInBytes() < full / 3);
    // Three bytes a pixel where no tile fits a palette.
    QVERIFY(CompactPicture(Noise({802, 627}, false)).SizeInBytes() <=
            full * 3 / 4 + 802 * 627 / 16);
}

void CompactPictureTest::keepsTransparency()
{
    for (const QImage& picture :
         {Noise({90, 70}, true), [] {
              QImage image = FewColours({90, 70}).convertToFormat(QImage::Format_ARGB32);
              image.setPixel(3, 3, qRgba(10, 20, 30, 0));
              image.setPixel(70, 50, qRgba(200, 20, 30, 128));
              return image;
          }()}) {
        const CompactPicture compact(picture);
        QCOMPARE(compact.ToImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void CompactPictureTest::nullPicture()
{
    const CompactPicture none{QImage()};
    QVERIFY(none.isNull());
    QVERIFY(none.ToImage().isNull());
    QCOMPARE(none.SizeInBytes(), qsizetype(0));
    QVERIFY(CompactPicture().isNull());
}

void CompactPictureTest::storedReadsBackTheSame_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::newRow("mixed, 300 x 200") << Mixed({300, 200});
    QTest::newRow("noise, 70 x 130") << Noise({70, 130}, false);
    QTest::newRow("transparent noise") << Noise({90, 70}, true);
    QTest::newRow("one pixel") << FewColours({1, 1});
}

void CompactPictureTest::storedReadsBackTheSame()
{
    QFETCH(QImage, picture);
    const CompactPicture compact(picture);
    const QByteArray stored = compact.Stored();
    const CompactPicture read = CompactPicture::FromStored(stored);
    QVERIFY(!read.isNull());
    QCOMPARE(read.size(), compact.size());
    QCOMPARE(read.ToImage(), compact.ToImage());
    // Its tiles are read from the record where they are drawn.
    QCOMPARE(read.Stored(), stored);
    QVERIFY(read.SizeInBytes() < stored.size());
    const QRect part(QPoint(picture.width() / 3, picture.height() / 4),
                     picture.size() / 2 + QSize(1, 1));
    QCOMPARE(DrawnOver(read, part), DrawnOver(compact, part));
    QVERIFY(CompactPicture().Stored().isEmpty());
}

void CompactPictureTest::damagedStoreIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = CompactPicture(Mixed({130, 70})).Stored();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(17);
    for (const qsizetype cut : {good.size() / 3, good.size() / 2, good.size() - 1})
        QTest::addRow("cut at %lld", qlonglong(cut)) << good.left(cut);
    QTest::newRow("one byte more") << good + '\0';
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::newRow("not a store") << magic;
    QByteArray version = good;
    version[4] = 9;
    QTest::newRow("another version") << version;
    // A one-pixel picture whose pixel names the second colour of a palette of one (the
    // first, as a check that such a picture is otherwise read).
    const auto onePixel = [&good](char index) {
        QByteArray out = good.left(8);
        const auto put = [&out](auto value) {
            const auto little = qToLittleEndian(value);
            out.append(reinterpret_cast<const char*>(&little), sizeof little);
        };
        put(quint32(1));  // width
        put(quint32(1));  // height
        out.append('\0'); // opaque
        out.append('\0'); // a palette tile
        put(quint16(1));  // of one colour
        put(quint32(0xff102030));
        out.append(index); // the pixel
        return out;
    };
    QVERIFY(!CompactPicture::FromStored(onePixel(0)).isNull());
    QByteArray huge = good;
    huge[10] = char(0xff);
    huge[11] = char(0xff);
    QTest::newRow("width out of bounds") << huge;
}

void CompactPictureTest::damagedStoreIsRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(CompactPicture::FromStored(bytes).isNull());
}

// Tiles are checked as they are drawn: one whose pixels name colours its palette lacks is
// drawn black, and the tiles beside it as they are.
void CompactPictureTest::damagedTileIsDrawnBlack()
{
    const QImage picture = FewColours({130, 70}); // three tiles across, two down
    QByteArray stored = CompactPicture(picture).Stored();
    // The first tile's record follows the 17-byte header: a palette tile's kind, its
    // colour count, the colours and the pixels. One of them names the colour past the last.
    const qsizetype colours = qFromLittleEndian<quint16>(stored.constData() + 18);
    const qsizetype pixelsAt = 20 + 4 * colours;
    stored[pixelsAt + 64 * 30 + 17] = char(colours);

    const CompactPicture read = CompactPicture::FromStored(stored);
    QVERIFY(!read.isNull());
    const QImage drawn = Opaque(DrawnOver(read, QRect(QPoint(), picture.size())));
    QImage black(64, 64, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(drawn.copy(0, 0, 64, 64), black);
    const QRect rest(64, 0, picture.width() - 64, picture.height());
    QCOMPARE(drawn.copy(rest), Opaque(picture).copy(rest));
    QCOMPARE(Opaque(read.ToImage()).copy(0, 0, 64, 64), black);
}

QTEST_MAIN(CompactPictureTest)
#include "CompactPictureTest.moc"
