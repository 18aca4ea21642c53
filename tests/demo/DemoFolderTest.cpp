// The demo game folder as the build leaves it: every file the tablet copies, starts or
// shows is there, the display variants can be told apart, and the pictures and the
// sound are real files of their kind.
#include "DemoFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {

// Checks the built demo folder by reading it, without writing to it. A slot ending in _data
// supplies the rows for the slot of the same name, and gameFile() with readFile() turns a relative
// path into bytes. The slots share no state and can run in any order, but filePresent carries the
// others: readFile() gives empty bytes for a missing file, so two missing files would compare
// equal elsewhere. A path compared in another slot therefore belongs in its list too.
const QString kGame = QStringLiteral(AZC_DEMO_GAME_DIR);

QString gameFile(const QString& relative)
{
    return QDir(kGame).filePath(relative);
}

// Three pictures times eight suffixes give 24 paths, from Art/Arts/Art001.art to
// Art/Arts/Art005_8.art. The empty suffix stands for the base picture.
QStringList variantFiles()
{
    QStringList files;
    for (const QString picture : {"Art001", "Art004", "Art005"})
        for (const QString suffix : {"", "_2", "_3", "_4", "_5", "_6", "_7", "_8"})
            files << "Art/Arts/" + picture + suffix + ".art";
    return files;
}

} // namespace

class DemoFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filePresent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("program");
        for (const QString path :
             {"AzureCrypt.exe", "Flash/SDLPoP/prince.exe", "Flash/rickdangerous.exe",
              "Flash/jewelquest.exe", "Tool/2.3.0KeyTweak.exe"})
            QTest::newRow(qPrintable(path)) << path << true;
        const QStringList data = QStringList{"data.dat",
                                             "script.dat",
                                             "AzureCryptTablet.ini",
                                             "Art/Art001.art",
                                             "Art/Art002.art",
                                             "Art/Art003.art",
                                             "Art/Art004.art",
                                             "Art/Art005.art",
                                             "Art/Arts/Art002.art",
                                             "Art/Arts/Art002_2.art",
                                             "Art/Arts/Art003.art",
                                             "Art/Arts/Art003_2.art",
                                             "Data/dat12.dat",
                                             "Data/dat13.dat",
                                             "Music/018.mus"} +
                                 variantFiles();
        for (const QString& path : data)
            QTest::newRow(qPrintable(path)) << path << false;
    }

    void filePresent()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        // Exact names and case: the tablet asks for these paths as they are written.
        const QFileInfo info(gameFile(path));
        QVERIFY2(info.isFile(), qPrintable(info.filePath()));
        QVERIFY(info.size() > 0);
        // This works both ways: a program must have its execute permission and a data file must
        // not. copyDataFiles() relies on it, since it skips whatever is executable.
        QCOMPARE(info.isExecutable(), program);
    }

    void oneFlashFolder()
    {
        // Like a folder copied from Windows: one "Flash", which the tablet also finds
        // where its paths say "flash".
        const QStringList entries = QDir(kGame).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // The filter ignores case and the comparison does not, so a second folder named "flash"
        // fails here, and so does a single one in the wrong case.
        QCOMPARE(entries.filter(
                     QRegularExpression("^flash$", QRegularExpression::CaseInsensitiveOption)),
                 QStringList{"Flash"});
    }

    void displayVariantsDistinct()
    {
        // Maps a file's bytes to the path that had them first, so that a failure can name both of
        // the equal files.
        QHash<QByteArray, QString> seen;
        for (const QString& path : variantFiles()) {
            const QByteArray bytes = readFile(gameFile(path));
            QVERIFY2(!seen.contains(bytes), qPrintable(path + " = " + seen.value(bytes)));
            seen.insert(bytes, path);
            // The first line names the file's own picture and variant.
            const QString name = QFileInfo(path).completeBaseName(); // "Art004_6"
            // Cuts the six characters of the picture's name: "Art004_6" leaves "_6", and "Art004"
            // leaves an empty suffix.
            const QString suffix = name.mid(6);
            const QByteArray firstLine = bytes.left(bytes.indexOf('\n'));
            // The spaces make it a whole-word match. Without them "Art004" would also be found in
            // a line that names "Art004_6".
            QVERIFY2(firstLine.contains(" " + name.toUtf8() + " "), firstLine.constData());
            QVERIFY2(firstLine.contains(suffix.isEmpty() ? " base " : " " + suffix.toUtf8() + " "),
                     firstLine.constData());
        }
    }

    void workingCopiesStartFromBaseAndSurvivor_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("source");
        // Art001 is the source of two working copies, data.dat and Art/Art001.art, so a change to
        // it has to reach both.
        QTest::newRow("data.dat") << "data.dat"
                                  << "Art/Arts/Art001.art";
        QTest::newRow("Art001") << "Art/Art001.art"
                                << "Art/Arts/Art001.art";
        QTest::newRow("Art004") << "Art/Art004.art"
                                << "Art/Arts/Art004.art";
        QTest::newRow("Art005") << "Art/Art005.art"
                                << "Art/Arts/Art005.art";
        // dat12.dat is the Survivor script, as scriptsAndCompanionArtDiffer() checks by its first
        // words, so the folder starts with that outfit.
        QTest::newRow("script.dat") << "script.dat"
                                    << "Data/dat12.dat";
        QTest::newRow("Art002") << "Art/Art002.art"
                                << "Art/Arts/Art002.art";
        QTest::newRow("Art003") << "Art/Art003.art"
                                << "Art/Arts/Art003.art";
    }

    void workingCopiesStartFromBaseAndSurvivor()
    {
        QFETCH(QString, copy);
        QFETCH(QString, source);
        QCOMPARE(readFile(gameFile(copy)), readFile(gameFile(source)));
    }

    void scriptsAndCompanionArtDiffer()
    {
        const QByteArray survivor = readFile(gameFile("Data/dat12.dat"));
        const QByteArray classic = readFile(gameFile("Data/dat13.dat"));
        QVERIFY(survivor.startsWith("AZC-DEMO dat12 script Survivor "));
        QVERIFY(classic.startsWith("AZC-DEMO dat13 script Classic "));
        QVERIFY(readFile(gameFile("Art/Arts/Art002.art")) !=
                readFile(gameFile("Art/Arts/Art002_2.art")));
    }

    void portraitIsBitmap_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("female") << "Art/Arts/Art003.art";
        QTest::newRow("male") << "Art/Arts/Art003_2.art";
    }

    void portraitIsBitmap()
    {
        QFETCH(QString, path);
        const QByteArray bytes = readFile(gameFile(path));
        QVERIFY(bytes.startsWith("BM"));
        // Bits per pixel, in the info header that follows the 14-byte file header.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
        QImage image;
        QVERIFY(image.loadFromData(bytes, "BMP"));
        // StandinGameTest expects the same size in its "portrait=160x120" reports, so the two
        // change together.
        QCOMPARE(image.size(), QSize(160, 120));
    }

    void portraitsDiffer()
    {
        QVERIFY(readFile(gameFile("Art/Arts/Art003.art")) !=
                readFile(gameFile("Art/Arts/Art003_2.art")));
    }

    void shutterSoundIsWave()
    {
        const QByteArray wave = readFile(gameFile("Music/018.mus"));
        QDataStream in(wave);
        // QDataStream reads big-endian unless told otherwise, while the numbers in a RIFF file are
        // little-endian. The four-letter tags are read raw and are not affected.
        in.setByteOrder(QDataStream::LittleEndian);
        char riff[4], waveTag[4], fmt[4], data[4];
        quint32 riffSize, fmtSize, rate, byteRate, dataSize;
        quint16 format, channels, align, bits;
        in.readRawData(riff, 4);
        in >> riffSize;
        in.readRawData(waveTag, 4);
        in.readRawData(fmt, 4);
        in >> fmtSize >> format >> channels >> rate >> byteRate >> align >> bits;
        // Reading straight on assumes a 16-byte format chunk with the data chunk right behind it.
        // A longer one would put other bytes here, and the "data" comparison below would fail.
        in.readRawData(data, 4);
        in >> dataSize;
        QCOMPARE(QByteArray(riff, 4), "RIFF");
        // The RIFF size leaves out its own tag and itself, 8 bytes together.
        QCOMPARE(riffSize, quint32(wave.size() - 8));
        QCOMPARE(QByteArray(waveTag, 4), "WAVE");
        QCOMPARE(QByteArray(fmt, 4), "fmt ");
        QCOMPARE(format, quint16(1)); // PCM
        // One frame holds a sample for each channel: with 1 channel of 16 bits that is 1 * 16 / 8
        // = 2 bytes.
        QCOMPARE(align, quint16(channels * bits / 8));
        QCOMPARE(byteRate, rate * align);
        QCOMPARE(QByteArray(data, 4), "data");
        // The header is 44 bytes: 12 for RIFF and WAVE, 8 + 16 for the format chunk, and 8 for the
        // data chunk's tag and size. The samples must fill the rest of the file.
        QCOMPARE(dataSize, quint32(wave.size() - 44));
        // For example, 17640 bytes at 88200 bytes a second last 0.2 seconds.
        const double seconds = double(dataSize) / byteRate;
        QVERIFY2(seconds > 0.1 && seconds < 0.5, qPrintable(QString::number(seconds)));

        // A click, not silence.
        qint16 loudest = 0;
        // The stream now stands at byte 44, the first sample. Samples are taken as 16-bit, two
        // bytes each, hence dataSize / 2 of them.
        for (quint32 i = 0; i < dataSize / 2; ++i) {
            qint16 sample;
            in >> sample;
            loudest = std::max<qint16>(loudest, qAbs(sample));
        }
        // About a quarter of the 16-bit full scale of 32767.
        QVERIFY(loudest > 8000);
    }

    void tabletSettingsPointAtDemoSite()
    {
        const QStringList lines =
            QString::fromUtf8(readFile(gameFile("AzureCryptTablet.ini"))).split('\n');
        // The first line is trimmed, but the two checks below compare whole lines, so trailing
        // spaces or a carriage return there would fail them.
        QCOMPARE(lines.value(0).trimmed(), "[Tablet]");
        QVERIFY(lines.contains("SiteBase=http://127.0.0.1:8642"));
        QVERIFY(lines.contains("ContactAddress=adventurers@kestravale.example"));
    }
};

QTEST_GUILESS_MAIN(DemoFolderTest)
#include "DemoFolderTest.moc"
