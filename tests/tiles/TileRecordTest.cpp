// The tile record turns a picture with transparency into exactly the premultiplied pixels
// Qt draws: a tile of four bytes a pixel is stored premultiplied, and a palette tile's
// colours are premultiplied as it is unpacked, so each must round as Qt does.
#include "tiles/TileRecord.h"

#include <QImage>
#include <QTest>

class TileRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void premultipliesAsQtDoes();
    void keepsTransparencyAsQtWould();
};

void TileRecordTest::premultipliesAsQtDoes()
{
    // Every alpha with every value of each channel.
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int value = 0; value < 256; ++value) {
            const QRgb pixel = qRgba(value, (value * 7 + 3) % 256, 255 - value, alpha);
            if (tiles::Premultiply(pixel) != qPremultiply(pixel))
                QFAIL(qPrintable(QStringLiteral("%1").arg(pixel, 8, 16, QLatin1Char('0'))));
        }
}

// A picture of both kinds of tile with transparency, written and unpacked: what Qt's own
// conversion to premultiplied pixels gives.
void TileRecordTest::keepsTransparencyAsQtWould()
{
    QImage picture(100, 70, QImage::Format_ARGB32); // two tiles across, two down
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y,
                             x < 64 ? qRgba(200, 40, 30, (x / 8) * 30) // few colours
                                    : qRgba(x * 3, y * 3, x + y, (x * 7 + y * 13) % 256));
    const std::vector<std::uint8_t> record =
        tiles::Write({reinterpret_cast<const tiles::Pixel*>(picture.constBits()), picture.width(),
                      picture.height(), picture.bytesPerLine() / 4, true});
    const std::optional<tiles::Layout> layout = tiles::Read(record);
    QVERIFY(layout);
    QCOMPARE(layout->tiles.size(), std::size_t(4));
    QCOMPARE(layout->tiles[0].kind, tiles::Kind::Palette);
    QCOMPARE(layout->tiles[1].kind, tiles::Kind::FourBytes);

    QImage unpacked(picture.size(), QImage::Format_ARGB32_Premultiplied);
    const auto stride = unpacked.bytesPerLine() / 4;
    for (const tiles::Tile& tile : layout->tiles)
        QVERIFY(tiles::Unpack(
            record, *layout, tile,
            reinterpret_cast<tiles::Pixel*>(unpacked.bits()) + tile.y * stride + tile.x, stride));
    QCOMPARE(unpacked, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TileRecordTest)
#include "TileRecordTest.moc"
