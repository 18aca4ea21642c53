// The program's pictures as the windows will open them: compiled in, of the kind and
// size the windows expect, and the skin drawn exactly inside the window's shape.
#include "art/Art.h"
#include "rules/SkinRegion.h"

#include <QFile>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QtEndian>

class ArtTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictures_data();
    void pictures();
    void skinIsDrawnInsideTheWindowShape();
    void handCursorPointsWithItsFingertip();
};

void ArtTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("kind");

    QTest::newRow("skin") << art::kSkin << QSize(802, 627) << QByteArray("bmp24");
    QTest::newRow("desktop") << art::kDesktop << QSize(642, 482) << QByteArray("jpeg");
    QTest::newRow("game screen") << art::kGameScreen << QSize(642, 482) << QByteArray("bmp24");
    QTest::newRow("mail") << art::kMail << QSize(642, 482) << QByteArray("bmp24");
    QTest::newRow("web page") << art::kWebPage << QSize(642, 482) << QByteArray("bmp24");
    QTest::newRow("cursor") << art::kHandCursor << QSize(32, 32) << QByteArray("png");
    QTest::newRow("female portrait")
        << art::kPortraitFemale << QSize(160, 120) << QByteArray("bmp24");
    QTest::newRow("male portrait") << art::kPortraitMale << QSize(160, 120) << QByteArray("bmp24");
    QTest::newRow("heroine beside default")
        << art::kHeroineBesideDefault << QSize(160, 120) << QByteArray("bmp24");
    QTest::newRow("heroine beside own")
        << art::kHeroineBesideOwn << QSize(160, 120) << QByteArray("bmp24");
    QTest::newRow("survivor front") << art::kSurvivorFront << QSize(120, 218) << QByteArray("jpeg");
    QTest::newRow("survivor back") << art::kSurvivorBack << QSize(120, 218) << QByteArray("jpeg");
    QTest::newRow("classic front") << art::kClassicFront << QSize(120, 218) << QByteArray("jpeg");
    QTest::newRow("classic back") << art::kClassicBack << QSize(120, 218) << QByteArray("jpeg");
    for (const art::IconEntry& entry : art::kIcons)
        for (int n : entry.sizes)
            QTest::addRow("%s %d", entry.stem.data(), n)
                << art::IconPath(entry.icon, n) << QSize(n, n) << QByteArray("png");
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
        if (path != art::kHandCursor)
            QVERIFY(qAlpha(image.pixel(size.width() / 2, size.height() / 2)) > 200);
    }
}

void ArtTest::skinIsDrawnInsideTheWindowShape()
{
    const QImage skin = QImage(art::kSkin).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!skin.isNull());
    QRegion shape;
    for (const rules::SkinRect& r : rules::SkinRegion())
        shape += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    shape &= skin.rect();

    // Outside the shape nothing may show should the mask be a pixel off: plain black.
    for (const QRect& r : QRegion(skin.rect()) - shape)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(qGray(skin.pixel(x, y)) < 8,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    // The silver rim runs along the shape's edge on every side: three pixels in from the
    // edge the picture is bright metal, far from the dark screen.
    const int screenGray = qGray(skin.pixel(81 + 321, 72 + 241));
    QVERIFY(screenGray < 70);
    for (int y = 70; y < 580; y += 7) {
        int left = 0;
        while (!shape.contains(QPoint(left, y)))
            ++left;
        int right = skin.width() - 1;
        while (!shape.contains(QPoint(right, y)))
            --right;
        QVERIFY2(qGray(skin.pixel(left + 3, y)) > screenGray + 50, qPrintable(QString::number(y)));
        QVERIFY2(qGray(skin.pixel(right - 3, y)) > screenGray + 50, qPrintable(QString::number(y)));
    }
    for (int x = 60; x < 740; x += 11) {
        QVERIFY2(qGray(skin.pixel(x, 1 + 3)) > screenGray + 50, qPrintable(QString::number(x)));
        QVERIFY2(qGray(skin.pixel(x, 626 - 3)) > screenGray + 50, qPrintable(QString::number(x)));
    }

    // The power button lies under its hot-spot (741, 292, 44 x 43) on the black bezel.
    QVERIFY(qGray(skin.pixel(741 + 22 - 8, 292 + 21 + 8)) > 100);
    QVERIFY(qGray(skin.pixel(741 - 8, 292 + 21)) < 30);
}

void ArtTest::handCursorPointsWithItsFingertip()
{
    const QImage hand(art::kHandCursor);
    QVERIFY(!hand.isNull());
    // Solid at the hot spot, so the click lands where the finger points.
    const QPoint spot = art::kHandCursorHotSpot;
    int tip = 0;
    for (int y = spot.y(); y <= spot.y() + 2; ++y)
        for (int x = spot.x() - 1; x <= spot.x() + 1; ++x)
            tip = qMax(tip, qAlpha(hand.pixel(x, y)));
    QVERIFY(tip > 128);
    QCOMPARE(qAlpha(hand.pixel(0, 31)), 0);
    QCOMPARE(qAlpha(hand.pixel(31, 31)), 0);
}

QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
