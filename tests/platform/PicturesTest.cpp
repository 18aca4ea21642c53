// Pictures keep their kind: the extension picks how a file is read, the picture's own
// kind how it is written, and a failure leaves files as they were.
#include "GameFolder.h"
#include "TestPictures.h"

#include "art/Art.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cstring>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using platform::Picture;
using platform::PictureError;
using platform::PictureKind;

namespace {

// A picture whose JPEG is long enough to be cut in its pixel data, well after its header.
QImage noise(QSize size)
{
    // The fixed seed gives the same picture in each run, so a JPEG cut at a given place is always
    // cut in the same way.
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// A 1-bit picture: large in pixels, small as a bitmap file.
QImage mono(QSize size)
{
    // At one bit a pixel, a row of 5000 takes 625 bytes, padded to 628, so 5000 x 5000 pixels make
    // a file of about 3 MB.
    QImage image(size, QImage::Format_Mono);
    // A new QImage holds whatever was in memory, so it is cleared.
    image.fill(0);
    return image;
}

// A JPEG whose header claims `size`; its pixels are those of a small picture.
QByteArray jpegClaiming(QSize size)
{
    QByteArray bytes = encoded(testImage({16, 16}), "JPEG");
    // The marker of a baseline frame header. After its two bytes come a two-byte length and one
    // byte of sample depth, so the height starts at offset 5 and the width at 7.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // Both sizes are stored high byte first: a height of 50000 is 0xC350 and becomes C3 50. Two
    // bytes hold no more than 65535.
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}

} // namespace

// Most tests write made-up bytes into a GameFolder, load them by name and check the picture, the
// file saved from it or the exact error text. Slots ending in _data supply the rows for the slot
// they are named after.
class PicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kindComesFromTheExtension_data();
    void kindComesFromTheExtension();
    void unreadableFiles_data();
    void unreadableFiles();
    void onlyRegularFilesOfSensibleSizeAreRead_data();
    void onlyRegularFilesOfSensibleSizeAreRead();
    void savingWritesTheOwnKindWhateverTheName();
    void bitmapOfAnotherKindIsTwentyFourBitAtItsOwnSize_data();
    void bitmapOfAnotherKindIsTwentyFourBitAtItsOwnSize();
    void refusedSaveLeavesTheFileAsItWas();
    void emptyPictureWritesNothing();
    void theProgramsOwnPicturesAreRead();
};

void PicturesTest::kindComesFromTheExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The kind travels as an int, which Qt Test can hold without a declaration for the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    const QImage image = testImage({48, 32});
    QTest::newRow("bmp") << "a.bmp" << encoded(image, "BMP") << int(PictureKind::Bitmap)
                         << QSize(48, 32);
    QTest::newRow("BMP in capitals")
        << "a.BMP" << encoded(image, "BMP") << int(PictureKind::Bitmap) << QSize(48, 32);
    QTest::newRow("jpg") << "a.jpg" << encoded(image, "JPEG") << int(PictureKind::Jpeg)
                         << QSize(48, 32);
    QTest::newRow("jpeg") << "a.jpeg" << encoded(image, "JPEG") << int(PictureKind::Jpeg)
                          << QSize(48, 32);
    QTest::newRow("ico") << "a.ico" << encoded(testImage({32, 32}), "ICO") << int(PictureKind::Icon)
                         << QSize(32, 32);
    QTest::newRow("art is a bitmap once registered")
        << "Art003.art" << encoded(image, "BMP") << int(PictureKind::Bitmap) << QSize(48, 32);
    // The end of the picture need not be the end of the file, so a check for cut files must not
    // insist on the end marker being last.
    QTest::newRow("bytes after the end of a JPEG")
        << "tail.jpg" << encoded(noise({40, 30}), "JPEG") + "trailing bytes"
        << int(PictureKind::Jpeg) << QSize(40, 30);
    QTest::newRow("top-down bitmap") << "down.bmp" << [&] {
        // A header that has its rows stored from the top: a negative height.
        QByteArray bytes = encoded(image, "BMP");
        const qint32 height = -32;
        // The height lies at offset 22, after the 14-byte file header, the 4-byte header size and
        // the 4-byte width. The size expected is still 32 high, not -32.
        std::memcpy(bytes.data() + 22, &height, 4);
        return bytes;
    }() << int(PictureKind::Bitmap) << QSize(48, 32);
    // 5000 x 5000 is exactly 25 million pixels, so the limit itself is still allowed.
    QTest::newRow("largest picture taken") << "wide.bmp" << encoded(mono({5000, 5000}), "BMP")
                                           << int(PictureKind::Bitmap) << QSize(5000, 5000);
}

void PicturesTest::kindComesFromTheExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    GameFolder folder;
    folder.write(name, bytes);
    // The row for .art needs its extension made known before the file is loaded.
    if (name.endsWith(".art"))
        platform::RegisterPictureFormat("art", "ART File", PictureKind::Bitmap);
    const Picture picture = Picture::Load(folder.file(name));
    QCOMPARE(int(picture.Kind()), kind);
    QCOMPARE(picture.Size(), size);
}

void PicturesTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("message");  // "%1" stands for the full path
    QTest::newRow("unknown extension") << "photo.png" << encoded(testImage({8, 8}), "PNG")
                                       << "Unknown picture file extension (.png)";
    // With no extension, the brackets of the message hold only the dot.
    QTest::newRow("no extension") << "photo" << QByteArray("x")
                                  << "Unknown picture file extension (.)";
    QTest::newRow("missing file") << "gone.bmp" << QByteArray()
                                  << "Cannot open file \"%1\". No such file or directory";
    // It begins with "BM" as a real bitmap does, so the two letters alone must not be enough.
    QTest::newRow("damaged bitmap") << "broken.bmp" << QByteArray("BM not really a bitmap")
                                    << "The file \"%1\" is not a valid bitmap.";
    // The extension picks the reader: a sound JPEG under a bitmap's name is refused and not
    // recognised by its contents.
    QTest::newRow("JPEG named as bitmap") << "wrong.bmp" << encoded(testImage({8, 8}), "JPEG")
                                          << "The file \"%1\" is not a valid bitmap.";
    // Only 20 bytes are left, too few to reach the pixels, so it counts as not valid where the cut
    // files below count as damaged.
    QTest::newRow("damaged JPEG") << "cut.jpg" << encoded(testImage({64, 64}), "JPEG").left(20)
                                  << "The file \"%1\" is not a valid JPEG picture.";
    QTest::newRow("metafile") << "drawing.wmf" << QByteArray("\xD7\xCD\xC6\x9A")
                              << "Metafile pictures (.wmf) cannot be shown on this system.";

    // Qt's readers would hand back pictures with the missing part made up.
    const QString damaged = "The picture file \"%1\" is damaged: it ends before the picture does.";
    QTest::newRow("bitmap cut short")
        << "cut.bmp" << encoded(testImage({64, 64}), "BMP").chopped(1000) << damaged;
    QTest::newRow("bitmap without its last byte")
        << "cut.bmp" << encoded(testImage({64, 64}), "BMP").chopped(1) << damaged;
    // One byte a pixel makes rows of 64 bytes with no padding, so exactly one row is missing.
    QTest::newRow("8-bit bitmap cut short")
        << "cut.bmp"
        << encoded(testImage({64, 64}).convertToFormat(QImage::Format_Indexed8), "BMP").chopped(64)
        << damaged;
    const QByteArray jpeg = encoded(noise({64, 64}), "JPEG");
    QTest::newRow("JPEG cut in its pixels")
        << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) << damaged;
    // The end marker is the last two bytes, so all the pixel data is there and the file still
    // counts as cut short.
    QTest::newRow("JPEG without its end marker") << "cut.jpg" << jpeg.chopped(2) << damaged;

    // Refused by the size in the header, before the pixels are decoded.
    QTest::newRow("bitmap of 8000 x 8000")
        << "huge.bmp" << encoded(mono({8000, 8000}), "BMP")
        << "The picture \"%1\" is too large: 8000 x 8000 pixels. Pictures of up to 25 million "
           "pixels are taken.";
    // 60000 x 50000 is 3000 million, more than a signed 32-bit int can hold, so a product worked
    // out in int would overflow and could slip under the limit.
    QTest::newRow("JPEG of 60000 x 50000")
        << "huge.jpg" << jpegClaiming({60000, 50000})
        << "The picture \"%1\" is too large: 60000 x 50000 pixels. Pictures of up to 25 million "
           "pixels are taken.";
}

void PicturesTest::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    GameFolder folder;
    // Empty bytes mean that no file is made, which is how the row for the missing file works.
    if (!bytes.isEmpty())
        folder.write(name, bytes);
    try {
        Picture::Load(folder.file(name));
        // Reached only if loading raised no error; QFAIL then ends the test as failed.
        QFAIL("loaded");
    } catch (const PictureError& e) {
        // The whole text is compared, with the full path put in for "%1".
        QCOMPARE(QString::fromUtf8(e.what()), message.arg(folder.file(name)));
    }
}

void PicturesTest::onlyRegularFilesOfSensibleSizeAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // "%1" stands for the full path
    const QString notAFile =
        "Cannot open file \"%1\". It is not a file but a device, pipe or socket.";
#ifndef Q_OS_WIN
    // Opening it would wait for a writer for ever.
    QTest::newRow("pipe") << "pipe" << notAFile;
    // Reading it would never end.
    QTest::newRow("endless device") << "device" << notAFile;
#endif
    QTest::newRow("folder") << "folder"
                            << "Cannot open file \"%1\". It is a folder.";
    // The file is 900 x 1024 x 1024 bytes, so the message counts a MB as 1024 x 1024 bytes.
    QTest::newRow("file of 900 MB")
        << "huge"
        << "The picture file \"%1\" is too large: 900 MB. Picture files of up to 100 MB are "
           "taken.";
}

void PicturesTest::onlyRegularFilesOfSensibleSizeAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    GameFolder folder;
    // Each kind bears a bitmap's name, so the extension gives no reason to refuse it.
    const QString path = folder.file("photo.bmp");
    if (kind == "folder") {
        folder.mkdir("photo.bmp");
    } else if (kind == "huge") {
        // Sparse: it takes no room on the disk, and loading must not read it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts with a sound bitmap, which leaves its size as the only thing wrong with
        // it.
        file.write(encoded(testImage({8, 8}), "BMP"));
        QVERIFY(file.resize(900LL * 1024 * 1024));
    }
#ifndef Q_OS_WIN
    else if (kind == "pipe") {
        // Nothing ever opens the other end, so the loader has to find out what the path is before
        // it opens it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        // The path is a link, so what counts is the device it leads to, not the link itself.
        QVERIFY(QFile::link("/dev/zero", path));
    }
#endif

    try {
        Picture::Load(path);
        QFAIL("loaded");
    } catch (const PictureError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message.arg(path));
    }
}

void PicturesTest::savingWritesTheOwnKindWhateverTheName()
{
    GameFolder folder;
    folder.write("in.jpg", encoded(testImage({40, 30}), "JPEG"));
    folder.write("in.bmp", encoded(testImage({40, 30}), "BMP"));
    // The names are crossed on purpose: the JPEG goes to a .bmp name and the bitmap to a .jpg one,
    // so a writer that went by the extension would fail both checks below.
    Picture::Load(folder.file("in.jpg")).SaveToFile(folder.file("out.bmp"));
    Picture::Load(folder.file("in.bmp")).SaveToFile(folder.file("out.jpg"));
    // These three bytes begin a JPEG file.
    QVERIFY(folder.read("out.bmp").startsWith("\xFF\xD8\xFF"));
    QVERIFY(isBmp24(folder.read("out.jpg"), {40, 30}));
}

void PicturesTest::bitmapOfAnotherKindIsTwentyFourBitAtItsOwnSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("JPEG 800 x 600")
        << "big.jpg" << encoded(testImage({800, 600}), "JPEG") << QSize(800, 600);
    QTest::newRow("JPEG 90 x 200")
        << "tall.jpeg" << encoded(testImage({90, 200}), "JPEG") << QSize(90, 200);
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QTest::newRow("icon with transparency") << "face.ico" << encoded(icon, "ICO") << QSize(48, 48);
    // Already of the bitmap kind, yet it has to come out with 24 bits. Its odd width also needs
    // padded rows: 33 pixels take 99 bytes, stored as 100.
    QTest::newRow("8-bit bitmap")
        << "grey.bmp"
        << encoded(testImage({33, 17}).convertToFormat(QImage::Format_Indexed8), "BMP")
        << QSize(33, 17);
}

void PicturesTest::bitmapOfAnotherKindIsTwentyFourBitAtItsOwnSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    GameFolder folder;
    folder.write(name, bytes);
    const Picture bitmap = Picture::Load(folder.file(name)).AsBitmap();
    QCOMPARE(bitmap.Kind(), PictureKind::Bitmap);
    // The picture is now of the bitmap kind, so a bitmap is written whatever the .art name might
    // suggest.
    bitmap.SaveToFile(folder.file("Art003.art"));
    QVERIFY(isBmp24(folder.read("Art003.art"), size));
    // The icon is transparent all over, so one pixel speaks for the rest. Qt::transparent is black
    // with no opacity, so merely dropping the opacity would give black here.
    if (name.endsWith(".ico")) // transparent parts are laid on white
        QCOMPARE(QImage::fromData(folder.read("Art003.art")).pixel(5, 5), qRgb(255, 255, 255));
}

void PicturesTest::refusedSaveLeavesTheFileAsItWas()
{
    GameFolder folder;
    folder.write("in.bmp", encoded(testImage({40, 30}), "BMP"));
    const Picture picture = Picture::Load(folder.file("in.bmp"));
    folder.write("locked.art", "old");
    // Set only after the old content is written, which the protection would otherwise prevent.
    folder.setReadOnly("locked.art", true);
    try {
        picture.SaveToFile(folder.file("locked.art"));
        QFAIL("saved over a write-protected file");
    } catch (const PictureError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("Cannot create file \"%1\". The file is write-protected.")
                     .arg(folder.file("locked.art")));
    }
    // The refusal must come before the old content is touched; a file emptied first and then
    // refused would show up here.
    QCOMPARE(folder.read("locked.art"), QByteArray("old"));
    try {
        // The missing folder is reported, not created.
        picture.SaveToFile(folder.file("nowhere/x.art"));
        QFAIL("saved into a missing folder");
    } catch (const PictureError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("Cannot create file \"%1\". The folder does not exist.")
                     .arg(folder.file("nowhere/x.art")));
    }
}

void PicturesTest::emptyPictureWritesNothing()
{
    GameFolder folder;
    folder.write("keep.art", "old");
    // Saving an empty picture raises no error, and it must not empty a file that is already there.
    Picture().SaveToFile(folder.file("keep.art"));
    // Turning nothing into a bitmap still gives nothing, so no file appears.
    Picture().AsBitmap().SaveToFile(folder.file("new.art"));
    QCOMPARE(folder.read("keep.art"), QByteArray("old"));
    QVERIFY(!folder.exists("new.art"));
}

void PicturesTest::theProgramsOwnPicturesAreRead()
{
    // Compiled into the program, not files of the system, and read all the same: the
    // default portraits and the heroine's pictures of the settings window.
    for (const QString& path : {art::kPortraitFemale, art::kHeroineBesideDefault}) {
        const platform::Picture own = platform::Picture::Load(path);
        QVERIFY2(!own.IsNull() && !own.Image().isNull(), qPrintable(path));
        // Qt's own reading of the same path gives the size to expect, so the artwork can change
        // without changing this test.
        QCOMPARE(own.Image().size(), QImage(path).size());
    }
}

// QImage works without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(PicturesTest)
#include "PicturesTest.moc"
