// Every coding of a bitmap that Qt's reader takes, and JPEG: a file that ends before its
// picture does is refused as damaged, and a picture that is taken holds only what the
// file gives, never what memory held. Run-length codes that leave pixels out on purpose
// give those pixels colour 0. The same file read by two processes whose fresh memory
// holds different bytes gives the same picture.
#include "platform/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using platform::Picture;
using platform::PictureError;

namespace {

const QString kDamaged = "The picture file \"%1\" is damaged: it ends before the picture does.";

void put16(QByteArray& out, quint32 v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A bitmap file with a 40-byte info header: `colours` table entries (entry i is
// (i, 2i, 255-i)), the colour masks of 5-6-5 or 8-8-8 for bit fields, then `pixels`.
QByteArray bitmapFile(int width, int height, int bits, int compression, const QByteArray& pixels,
                      int colours = 0)
{
    QByteArray table;
    for (int i = 0; i < colours; ++i)
        put32(table, quint32(255 - i) << 0 | quint32(2 * i & 0xFF) << 8 | quint32(i) << 16);
    if (compression == 3) {
        if (bits == 16) {
            put32(table, 0xF800);
            put32(table, 0x07E0);
            put32(table, 0x001F);
        } else {
            put32(table, 0xFF0000);
            put32(table, 0x00FF00);
            put32(table, 0x0000FF);
        }
    }
    QByteArray out = "BM";
    const quint32 offset = 14 + 40 + quint32(table.size());
    put32(out, offset + quint32(pixels.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint32(bits));
    put32(out, quint32(compression));
    put32(out, quint32(pixels.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, quint32(colours));
    put32(out, 0);
    return out + table + pixels;
}

QByteArray noiseBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(11);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Uncompressed rows of random pixels; colour indexes stay inside the table.
QByteArray uncompressed(int width, int height, int bits, int compression)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    const qsizetype rowBytes = (qsizetype(width) * bits + 31) / 32 * 4;
    return bitmapFile(width, height, bits, compression, noiseBytes(rowBytes * height), colours);
}

// RLE8: every row as runs of four pixels of colour (row + run), then the row's end; the
// end of the bitmap after the last.
QByteArray rle8Rows(int width, int rows)
{
    QByteArray codes;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; x += 4) {
            codes += char(std::min(4, width - x));
            codes += char((y + x / 4) % 200 + 1);
        }
        codes += QByteArray("\0\0", 2);
    }
    return codes;
}

QByteArray rle4Rows(int width, int rows)
{
    QByteArray codes;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; x += 4) {
            codes += char(std::min(4, width - x));
            codes += char(((y % 15 + 1) << 4) | (x / 4 % 15 + 1));
        }
        codes += QByteArray("\0\0", 2);
    }
    return codes;
}

const QByteArray kEndOfBitmap("\0\1", 2);

QImage decoded(const QString& path, QString* error)
{
    try {
        return Picture::Load(path).Image();
    } catch (const PictureError& e) {
        *error = QString::fromUtf8(e.what());
        return {};
    }
}

// What a fresh process makes of `path` while its fresh memory holds `fill`: the error, or
// the picture's pixels as 32-bit colours.
QByteArray decodedElsewhere(const QString& path, int fill)
{
    QProcess decoder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("AZC_DECODE_PICTURE", path);
    environment.insert("MALLOC_PERTURB_", QString::number(fill));
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           ":malloc_fill_byte=" + QString::number(fill) +
                                           ":max_malloc_fill_size=1000000000");
    decoder.setProcessEnvironment(environment);
    decoder.start(QCoreApplication::applicationFilePath(), {});
    if (!decoder.waitForFinished(60000))
        return "no answer";
    return decoder.readAllStandardOutput();
}

} // namespace

class BitmapCodingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCoding_data();
    void everyCoding();
    void runLengthGapsAreColourZero_data();
    void runLengthGapsAreColourZero();
};

void BitmapCodingsTest::everyCoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    // Each coding whole, and cut short by one byte of its pixels or codes.
    const auto both = [](const char* name, const QByteArray& file, int cut = 1) {
        QTest::newRow(qPrintable(QString(name) + " whole")) << file << "a.bmp" << true;
        QTest::newRow(qPrintable(QString(name) + " cut short"))
            << file.chopped(cut) << "a.bmp" << false;
    };
    both("1-bit", uncompressed(37, 20, 1, 0));
    both("4-bit", uncompressed(37, 20, 4, 0));
    both("8-bit", uncompressed(37, 20, 8, 0));
    both("16-bit", uncompressed(37, 20, 16, 0));
    both("24-bit", uncompressed(37, 20, 24, 0));
    both("32-bit", uncompressed(37, 20, 32, 0));
    both("16-bit fields", uncompressed(37, 20, 16, 3));
    both("32-bit fields", uncompressed(37, 20, 32, 3));
    // Run-length codes: the whole rows, and codes that stop after 10 rows of 150 without
    // an end code (the file ends there), or in the middle of a run.
    QTest::newRow("RLE8 whole")
        << bitmapFile(200, 150, 8, 1, rle8Rows(200, 150) + kEndOfBitmap, 256) << "a.bmp" << true;
    QTest::newRow("RLE8 that stops after 10 rows")
        << bitmapFile(200, 150, 8, 1, rle8Rows(200, 10), 256) << "a.bmp" << false;
    QTest::newRow("RLE8 cut inside a run")
        << bitmapFile(200, 150, 8, 1, rle8Rows(200, 10) + "\4", 256) << "a.bmp" << false;
    QTest::newRow("RLE8 cut inside pixels given one by one")
        << bitmapFile(200, 150, 8, 1, rle8Rows(200, 10) + QByteArray("\0\5\1\2", 4), 256)
        << "a.bmp" << false;
    QTest::newRow("RLE4 whole")
        << bitmapFile(200, 150, 4, 2, rle4Rows(200, 150) + kEndOfBitmap, 16) << "a.bmp" << true;
    QTest::newRow("RLE4 that stops after 10 rows")
        << bitmapFile(200, 150, 4, 2, rle4Rows(200, 10), 16) << "a.bmp" << false;
    // A JPEG whose pixels end early but which ends in its end marker all the same: the
    // decoder makes the rest grey, from nothing in memory.
    QImage photo(160, 120, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 90);
    QTest::newRow("JPEG whole") << jpeg << "a.jpg" << true;
    QTest::newRow("JPEG with its pixels cut, its end marker kept")
        << jpeg.left(jpeg.size() / 2) + QByteArray("\xFF\xD9") << "a.jpg" << true;
    QTest::newRow("JPEG cut") << jpeg.left(jpeg.size() / 2) << "a.jpg" << false;
}

void BitmapCodingsTest::everyCoding()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();

    QString error;
    const QImage image = decoded(path, &error);
    QCOMPARE(error, whole ? QString() : kDamaged.arg(path));
    // Memory filled with one byte and with another: the same picture, or the same refusal.
    const QByteArray one = decodedElsewhere(path, 0x11);
    QCOMPARE(one, decodedElsewhere(path, 0xEE));
    QVERIFY2(one.startsWith(whole ? "picture" : "error"), one.left(200).constData());
}

void BitmapCodingsTest::runLengthGapsAreColourZero_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("written"); // the pixels written, row by row from the top: '#'
    // An 8 x 4 picture, coded from its bottom row up.
    QTest::newRow("end of bitmap after one row")
        << QByteArray("\x08\x05\0\0", 4) + kEndOfBitmap << 8
        << "........"
           "........"
           "........"
           "########";
    QTest::newRow("rows ended early")
        << QByteArray("\x03\x05\0\0\x02\x06\0\0\x08\x07\0\0\x01\x08\0\0", 16) + kEndOfBitmap << 8
        << "#......."
           "########"
           "##......"
           "###.....";
    QTest::newRow("a jump over pixels")
        << QByteArray("\x02\x05\0\x02\x03\x01\x03\x06\0\0\x08\x07\0\0", 14) + kEndOfBitmap << 8
        << "........"
           "########"
           ".....###"
           "##......";
    QTest::newRow("RLE4: end of bitmap after two rows")
        << QByteArray("\x08\x12\0\0\x04\x34\0\0", 8) + kEndOfBitmap << 4
        << "........"
           "........"
           "####...."
           "########";
}

void BitmapCodingsTest::runLengthGapsAreColourZero()
{
    QFETCH(QByteArray, codes);
    QFETCH(int, bits);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("gaps.bmp");
    QFile out(path);
    const QByteArray file = bitmapFile(8, 4, bits, bits == 8 ? 1 : 2, codes, bits == 8 ? 256 : 16);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();

    QString error;
    const QImage image = decoded(path, &error);
    QCOMPARE(error, QString());
    const QRgb colourZero = qRgb(0, 0, 255); // the table's first entry
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool isWritten = written[y * 8 + x] == '#';
            QVERIFY2((image.pixel(x, y) == colourZero) != isWritten,
                     qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
        }
    QCOMPARE(decodedElsewhere(path, 0x11), decodedElsewhere(path, 0xEE));
}

int main(int argc, char* argv[])
{
    // The decoder of decodedElsewhere: prints "error" and the message, or "picture" and
    // the pixels.
    const QByteArray path = qgetenv("AZC_DECODE_PICTURE");
    if (!path.isEmpty()) {
        QCoreApplication application(argc, argv);
        QString error;
        const QImage image =
            decoded(QString::fromLocal8Bit(path), &error).convertToFormat(QImage::Format_RGB32);
        const QByteArray out = error.isEmpty()
                                   ? "picture" + QByteArray(reinterpret_cast<const char*>(
                                                                image.constBits()),
                                                            image.sizeInBytes())
                                   : "error " + error.toUtf8();
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        return 0;
    }
    QCoreApplication application(argc, argv);
    BitmapCodingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BitmapCodingsTest.moc"
