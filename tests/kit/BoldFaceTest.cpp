// The program's bold Tahoma: bold text is set at the advances of the bold face's file, is
// drawn heavier than regular text, and the room a bold advance adds lies on both sides of
// its glyph.
#include "kit/BoldFace.h"
#include "kit/Fonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <optional>
#include <vector>

namespace {

const QString kRegularFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
const QString kBoldFile = QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `text` drawn in `font` in black on nothing, its advance starting at x 0 of the picture.
struct Drawn {
    QImage image;
    int advance = 0;
};

Drawn Draw(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    Drawn drawn{QImage(metrics.horizontalAdvance(text) + metrics.height(), 2 * metrics.height(),
                       QImage::Format_ARGB32_Premultiplied),
                metrics.horizontalAdvance(text)};
    drawn.image.fill(Qt::transparent);
    QPainter painter(&drawn.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    return drawn;
}

// All the ink, as the sum of the pixels' coverage.
qint64 Ink(const QImage& image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(row[x]);
    }
    return sum;
}

// The first and the last column where some pixel is at least half covered.
std::pair<int, int> InkColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) >= 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class BoldFaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(kRegularFile) || !QFile::exists(kBoldFile))
            QSKIP("the free Tahoma is not installed");
        // As the program starts: the files are read on a thread of their own meanwhile.
        const kit::FontsAhead ahead;
        kit::LoadProgramFonts();
    }

    void boldTextHasTheBoldFaceAdvances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("congratulation") << "Congratulation! You are the";
        QTest::newRow("file name") << "Adventurer.bmp";
        QTest::newRow("address") << "https://kestravale.example/kestravale/";
        QTest::newRow("capitals") << "SEKHMET GODDESS";
    }

    void boldTextHasTheBoldFaceAdvances()
    {
        QFETCH(QString, text);
        QFont bold = kit::Tahoma(11, true);
        bold.setKerning(false);
        const QRawFont face(kBoldFile, 11, QFont::PreferNoHinting);
        qreal faceAdvance = 0;
        for (const QPointF& advance :
             face.advancesForGlyphIndexes(face.glyphIndexesForString(text)))
            faceAdvance += advance.x();
        const qreal advance = QFontMetricsF(bold).horizontalAdvance(text);
        QVERIFY2(std::abs(advance - faceAdvance) <= 1,
                 qPrintable(QStringLiteral("%1 px, the bold face's advances make %2 px")
                                .arg(advance)
                                .arg(faceAdvance)));
    }

    void boldTextIsHeavier_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("congratulation") << "Congratulation! You are the";
        QTest::newRow("capitals") << "SEKHMET GODDESS";
    }

    void boldTextIsHeavier()
    {
        QFETCH(QString, text);
        const qint64 regular = Ink(Draw(kit::Tahoma(11), text).image);
        const qint64 bold = Ink(Draw(kit::Tahoma(11, true), text).image);
        QVERIFY2(bold * 100 >= regular * 125,
                 qPrintable(QStringLiteral("bold ink %1, regular ink %2").arg(bold).arg(regular)));
    }

    // A glyph whose bold advance is much wider than its regular one stands in the middle
    // of it as it does in its regular advance: the added room lies on both sides.
    void boldGlyphStaysInTheMiddle_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("slash") << "/";
        QTest::newRow("bar") << "|";
        QTest::newRow("per cent") << "%";
    }

    void boldGlyphStaysInTheMiddle()
    {
        QFETCH(QString, character);
        // Large enough to measure, small enough for the engine to embolden.
        const auto offCentre = [&character](const QFont& font) {
            const Drawn drawn = Draw(font, character);
            const auto [first, last] = InkColumns(drawn.image);
            return (first + last + 1) / 2.0 - drawn.advance / 2.0;
        };
        const qreal regular = offCentre(kit::Tahoma(60));
        const qreal bold = offCentre(kit::Tahoma(60, true));
        QVERIFY2(std::abs(bold - regular) <= 2,
                 qPrintable(QStringLiteral("the ink's middle lies %1 px from the advance's "
                                           "middle in bold, %2 px in regular")
                                .arg(bold)
                                .arg(regular)));
    }

    // The preparation reads the files' tables itself, so that it can be done before the
    // font engine exists: what it reads is what the engine reads.
    void tablesReadAsTheFontEngineReadsThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("regular") << kRegularFile;
        QTest::newRow("bold") << kBoldFile;
        QTest::newRow("DejaVu Sans")
            << QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }

    void tablesReadAsTheFontEngineReadsThem()
    {
        QFETCH(QString, path);
        const QByteArray file = Read(path);
        if (file.isEmpty())
            QSKIP("the font is not installed");
        const QRawFont probe(file, 12);
        const QRawFont engine(file, probe.unitsPerEm(), QFont::PreferNoHinting);
        QVERIFY(engine.isValid());

        constexpr char16_t kFirst = 0x21, kLast = 0x2FFF;
        QString characters;
        for (char16_t code = kFirst; code <= kLast; ++code)
            characters.append(QChar(code));
        const std::optional<std::vector<quint32>> glyphs =
            kit::fonttables::GlyphIndexes(file, kFirst, kLast);
        QVERIFY(glyphs);
        const QList<quint32> expected = engine.glyphIndexesForString(characters);
        QCOMPARE(qsizetype(glyphs->size()), expected.size());
        int drawn = 0;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QVERIFY2(
                (*glyphs)[std::size_t(i)] == expected[i],
                qPrintable(QStringLiteral("U+%1").arg(int(kFirst + i), 4, 16, QLatin1Char('0'))));
            drawn += expected[i] != 0;
            if (kFirst + i >= 0x7F || expected[i] == 0)
                continue;
            const std::optional<kit::fonttables::InkSpan> ink =
                kit::fonttables::GlyphInk(file, expected[i]);
            QVERIFY(ink);
            const QRectF engineInk = engine.boundingRect(expected[i]);
            QVERIFY2(std::abs(ink->left - engineInk.left()) <= 1 &&
                         std::abs(ink->right - engineInk.right()) <= 1,
                     qPrintable(QStringLiteral("U+%1: %2..%3, the engine's %4..%5")
                                    .arg(int(kFirst + i), 4, 16, QLatin1Char('0'))
                                    .arg(ink->left)
                                    .arg(ink->right)
                                    .arg(engineInk.left())
                                    .arg(engineInk.right())));
        }
        QVERIFY(drawn > 90);
    }

    // A file cut anywhere is read no further than it goes.
    void cutShortFileIsNotReadPastItsEnd()
    {
        const QByteArray regular = Read(kRegularFile);
        const QByteArray bold = Read(kBoldFile);
        for (const qsizetype length :
             {qsizetype(0), qsizetype(11), qsizetype(200), regular.size() / 3, regular.size() / 2,
              regular.size() - 1}) {
            const QByteArray cut = regular.left(length);
            (void)kit::fonttables::GlyphIndexes(cut, 0x21, 0xFFFF);
            for (const quint32 glyph : {0u, 40u, 65535u})
                (void)kit::fonttables::GlyphInk(cut, glyph);
            const QByteArray prepared = kit::PrepareBoldFace(cut, bold);
            if (length < 1000) // not even its table directory: nothing is changed
                QCOMPARE(prepared, bold);
        }
    }

    // A bold face with glyphs of its own is bold already: it is used as it is.
    void boldFaceWithItsOwnGlyphsIsKept()
    {
        const QByteArray dejaVu =
            Read(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QByteArray dejaVuBold =
            Read(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        if (dejaVu.isEmpty() || dejaVuBold.isEmpty())
            QSKIP("DejaVu Sans is not installed");
        QCOMPARE(kit::PrepareBoldFace(dejaVu, dejaVuBold), dejaVuBold);
        const QByteArray regular = Read(kRegularFile);
        const QByteArray bold = Read(kBoldFile);
        QVERIFY(kit::PrepareBoldFace(regular, bold) != bold);
        QCOMPARE(kit::PrepareBoldFace(regular, QByteArray("not a font")), QByteArray("not a font"));
    }
};

QTEST_MAIN(BoldFaceTest)
#include "BoldFaceTest.moc"
