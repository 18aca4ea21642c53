// The settings file as the game folder holds it: hand-edited files read as the profile
// functions read them, writes that change only their own line, and writes that are
// refused or interrupted without harm to the file.
#include "GameFolder.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {

const QString kFile = QStringLiteral("AzureCrypt.dat");

std::string key(const QByteArray& name)
{
    return name.toStdString();
}

QByteArray readSetting(const std::string& gameDir, const QByteArray& name)
{
    return QByteArray::fromStdString(settings::ReadSetting(gameDir, name.toStdString()));
}

// Every entry of a folder, hidden ones included: a refused or failed write must leave
// no temporary file behind.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// `text` as UTF-16 behind its byte order mark, as a text editor saves "Unicode" text.
QByteArray utf16(const QByteArray& text, bool bigEndian = false)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : QString::fromUtf8(text)) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

QString settingsPathShown(const std::string& gameDir)
{
    return QString::fromStdString(gameDir) + "/" + kFile;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void write_data();
    void write();
    void fileWrittenFromNothingHoldsKeysInOrder();
    void refusedWrite_data();
    void refusedWrite();
    void unreadableFileIsNotOverwritten();
    void interruptedWriteLeavesOldOrNewFile();
    void everyCallSeesTheFileAsItIsNow();
    void fileNamedInOtherCaseIsUsed();
};

void SettingsFileTest::read_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    const auto row = [](const char* name, const QByteArray& file, const QByteArray& key,
                        const QByteArray& expected) {
        QTest::newRow(name) << true << file << key << expected;
    };
    QTest::newRow("no file") << false << QByteArray() << QByteArray("KV") << QByteArray();
    row("empty file", "", "KV", "");
    row("CR LF", "[Info]\r\nKV=1\r\n", "KV", "1");
    row("LF only", "[Info]\nKV=1\n", "KV", "1");
    row("mixed line ends", "[Other]\nA=1\r\n[Info]\nME=2\r\nKV=1\n", "KV", "1");
    row("last line without line end", "[Info]\r\nKV=1", "KV", "1");
    row("blanks around equals", "[Info]\r\nKV = 1 \r\n", "KV", "1");
    row("tabs and indentation", "  [ Info ]\t\r\n\t KV\t=\t1\t\r\n", "KV", "1");
    row("letter case of names", "[INFO]\r\nkv=1\r\n", "KV", "1");
    row("blank inside key", "[Info]\r\norbmail live = 1\r\n", "ORBmail LIVE", "1");
    row("blank inside key is part of it", "[Info]\r\nORBmailLIVE=1\r\n", "ORBmail LIVE", "");
    row("key of another section", "[Other]\r\nKV=1\r\n[Info]\r\nME=2\r\n", "KV", "");
    row("key before any section", "KV=1\r\n[Info]\r\nME=2\r\n", "KV", "");
    row("missing section", "[Other]\r\nKV=1\r\n", "KV", "");
    row("missing key", "[Info]\r\nME=1\r\n", "KV", "");
    row("empty value", "[Info]\r\nKV=\r\n", "KV", "");
    row("key without equals sign", "[Info]\r\nKV\r\n", "KV", "");
    row("equals sign in value", "[Info]\r\nKV=a=b\r\n", "KV", "a=b");
    row("first duplicate key wins", "[Info]\r\nKV=1\r\nKV=0\r\n", "KV", "1");
    row("first duplicate section wins", "[Info]\r\nKV=1\r\n[info]\r\nKV=0\r\n", "KV", "1");
    row("key only in later duplicate section", "[Info]\r\nME=1\r\n[Other]\r\n[Info]\r\nKV=1\r\n",
        "KV", "");
    row("double quotes stripped", "[Info]\r\nKV=\"1\"\r\n", "KV", "1");
    row("single quotes stripped", "[Info]\r\nKV='1'\r\n", "KV", "1");
    row("blanks inside quotes kept", "[Info]\r\nKV=\" 1 \"\r\n", "KV", " 1 ");
    row("empty quotes", "[Info]\r\nKV=\"\"\r\n", "KV", "");
    row("unmatched quote kept", "[Info]\r\nKV=\"1\r\n", "KV", "\"1");
    row("lone quote kept", "[Info]\r\nKV=\"\r\n", "KV", "\"");
    row("different quotes kept", "[Info]\r\nKV=\"1'\r\n", "KV", "\"1'");
    row("quotes inside kept", "[Info]\r\nKV=a \"b\" c\r\n", "KV", "a \"b\" c");
    row("commented entry never matches", "[Info]\r\n ; KV=1\r\n", "KV", "");
    row("entry after commented one", "[Info]\r\n;KV=1\r\nKV=0\r\n", "KV", "0");
    row("text after section bracket", "[Info] ; ours\r\nKV=1\r\n", "KV", "1");
    row("section line without bracket", "[Info\r\nKV=1\r\n", "KV", "");
    row("name runs to the last bracket", "[Info]x]\r\nKV=1\r\n", "KV", "");
    row("blank before a second bracket", "[Info] ]\r\nKV=1\r\n", "KV", "");
    row("bracket after the name's bracket", "[Info]]\r\nKV=1\r\n[Info]\r\nKV=2\r\n", "KV", "2");

    // Windows holds names and values as C strings: a NUL ends them.
    row("NUL ends a value", QByteArrayLiteral("[Info]\r\nKV=1\0x\r\n"), "KV", "1");
    row("blank before a NUL stays", QByteArrayLiteral("[Info]\r\nKV=1 \0\r\n"), "KV", "1 ");
    row("NUL ends a key", QByteArrayLiteral("[Info]\r\nKV\0x=1\r\n"), "KV", "1");
    row("NUL ends a section name", QByteArrayLiteral("[Info\0x]\r\nKV=1\r\n"), "KV", "1");
    row("NUL before quotes are looked for", QByteArrayLiteral("[Info]\r\nKV=\"1\"\0x\"\r\n"), "KV",
        "1");
    row("NUL at the start of a line", QByteArrayLiteral("[Info]\r\n\0KV=1\r\n"), "KV", "");

    // Vertical tab, form feed and Ctrl-Z are blanks to Windows, as spaces are.
    row("Ctrl-Z, VT and FF around key and value",
        "[Info]\r\n\x1A\vKV\f=\x1A"
        "1\v\f\x1A\r\n",
        "KV", "1");
    row("Ctrl-Z, VT and FF around section", "\x1A[\vInfo\x1A]\f\r\nKV=1\r\n", "KV", "1");
    row("Ctrl-Z before a comment", "[Info]\r\n\x1A;KV=1\r\n", "KV", "");
    row("DOS end mark after the last line", "[Info]\r\nKV=1\r\n\x1A", "KV", "1");
    row("UTF-16 Ctrl-Z around key and value",
        utf16("[Info]\r\nKV\x1A=\x1A"
              "1\v\r\n"),
        "KV", "1");
    row("byte order mark", "\xEF\xBB\xBF[Info]\r\nKV=1\r\n", "KV", "1");
    row("visitor number", "[Info]\r\nORBnet LIVE=-42\r\n", "ORBnet LIVE", "-42");

    // Any CR ends a line, as it does for Windows.
    row("CR CR LF", "[Info]\r\nKV=1\r\r\n", "KV", "1");
    row("CR only", "[Info]\rKV=1\r", "KV", "1");
    row("CR only, no last line end", "[Info]\rME=2\rKV=1", "KV", "1");
    row("CR inside a line ends it", "[Info]\r\nKV=1\rME=2\r\n", "ME", "2");
    row("LF CR", "[Info]\n\rKV=1\n\r", "KV", "1");

    row("UTF-16 little-endian", utf16("[Info]\r\nKV=1\r\n"), "KV", "1");
    row("UTF-16 big-endian", utf16("[Other]\r\nKV=0\r\n[info]\nkv = 1 \n", true), "KV", "1");
    row("UTF-16 value beyond ASCII", utf16("[Info]\r\nORBnet LIVE=Zoë 🐍\r\n"), "ORBnet LIVE",
        "Zoë 🐍");
    row("UTF-16 with a lone surrogate", utf16("[Info]\r\nKV=1\r\n").append("\x3D\xD8", 2), "KV",
        "1");
    row("UTF-16 cut inside a character", utf16("[Info]\r\nKV=1").append('\0'), "KV", "1");
    row("UTF-16 without its mark is no INI text", utf16("[Info]\r\nKV=1\r\n").mid(2), "KV", "");
    row("UTF-16 long value cut", utf16("[Info]\r\nKV=" + QByteArray(3000, 'u') + "\r\n"), "KV",
        QByteArray(3000, 'u').left(2047));

    const QByteArray longValue(3000, 'x');
    row("long value cut", "[Info]\r\nKV=" + longValue + "\r\n", "KV", longValue.left(2047));
    row("2047 characters whole", "[Info]\r\nKV=" + longValue.left(2047) + "\r\n", "KV",
        longValue.left(2047));
    row("long quoted value cut", "[Info]\r\nKV=\"" + longValue + "\"\r\n", "KV",
        longValue.left(2047));
    row("character at the cut dropped whole",
        "[Info]\r\nKV=" + longValue.left(2046) + "\xC3\xA9yyy\r\n", "KV", longValue.left(2046));
}

void SettingsFileTest::read()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    GameFolder game;
    if (exists)
        game.write(kFile, file);
    QCOMPARE(readSetting(game.dir(), key), expected);
    QCOMPARE(game.read(kFile), file); // reading never changes the file
}

void SettingsFileTest::write_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    const auto row = [](const char* name, const QByteArray& file, const QByteArray& key,
                        const QByteArray& value, const QByteArray& expected) {
        QTest::newRow(name) << true << file << key << value << expected;
    };
    QTest::newRow("creates missing file") << false << QByteArray() << QByteArray("KV")
                                          << QByteArray("1") << QByteArray("[Info]\r\nKV=1\r\n");
    row("empty file", "", "KV", "1", "[Info]\r\nKV=1\r\n");
    row("replaces in place", "[Info]\r\nME=0\r\nKV=0\r\nORBmail LIVE=1\r\n", "KV", "1",
        "[Info]\r\nME=0\r\nKV=1\r\nORBmail LIVE=1\r\n");
    row("replaces spaced entry as a whole", "[Info]\r\n  kv = 0 \r\n", "KV", "1",
        "[Info]\r\nKV=1\r\n");
    row("replaces quoted entry", "[Info]\r\nKV=\"0\"\r\n", "KV", "1", "[Info]\r\nKV=1\r\n");
    row("replaces first duplicate only", "[Info]\r\nKV=0\r\nKV=2\r\n", "KV", "1",
        "[Info]\r\nKV=1\r\nKV=2\r\n");
    row("writes into first duplicate section", "[Info]\r\nME=0\r\n[INFO]\r\nKV=0\r\n", "KV", "1",
        "[Info]\r\nME=0\r\nKV=1\r\n[INFO]\r\nKV=0\r\n");
    row("comment is not the entry", "[Info]\r\n;KV=0\r\n", "KV", "1",
        "[Info]\r\n;KV=0\r\nKV=1\r\n");
    row("new key before blank lines of its section", "[Info]\r\nME=0\r\n\r\n[Other]\r\nX=1\r\n",
        "KV", "1", "[Info]\r\nME=0\r\nKV=1\r\n\r\n[Other]\r\nX=1\r\n");
    row("new key at end of last section", "[Other]\r\nX=1\r\n[Info]\r\nME=0\r\n\r\n\r\n", "KV", "1",
        "[Other]\r\nX=1\r\n[Info]\r\nME=0\r\nKV=1\r\n\r\n\r\n");
    row("new key in empty section", "[Info]\r\n[Other]\r\nX=1\r\n", "KV", "1",
        "[Info]\r\nKV=1\r\n[Other]\r\nX=1\r\n");
    row("new key with blank in name", "[Info]\r\nKV=1\r\n", "ORBnet LIVE", "42",
        "[Info]\r\nKV=1\r\nORBnet LIVE=42\r\n");
    row("key of another section untouched", "[Other]\r\nKV=0\r\n", "KV", "1",
        "[Other]\r\nKV=0\r\n[Info]\r\nKV=1\r\n");
    row("new section at end of file", "[Other]\r\nX=1\r\n\r\n", "KV", "1",
        "[Other]\r\nX=1\r\n\r\n[Info]\r\nKV=1\r\n");
    row("new section after last line without line end", "[Other]\r\nX=1", "KV", "1",
        "[Other]\r\nX=1\r\n[Info]\r\nKV=1\r\n");
    row("new key after last line without line end", "[Info]\r\nME=0", "KV", "1",
        "[Info]\r\nME=0\r\nKV=1\r\n");
    row("replaced last line without line end", "[Info]\r\nKV=0", "KV", "1", "[Info]\r\nKV=1\r\n");
    row("empty value", "[Info]\r\nKV=0\r\n", "KV", "", "[Info]\r\nKV=\r\n");
    // The entry Windows reads is the one replaced: no second entry behind it.
    row("replaces entry wrapped in Ctrl-Z, VT and FF", "[Info]\r\n\x1AKV\v=\f0\x1A\r\nME=2\r\n",
        "KV", "1", "[Info]\r\nKV=1\r\nME=2\r\n");
    row("section wrapped in Ctrl-Z found", "\x1A[Info]\x1A\r\nME=2\r\n", "KV", "1",
        "\x1A[Info]\x1A\r\nME=2\r\nKV=1\r\n");
    row("new key before the DOS end mark", "[Info]\r\nME=0\r\n\x1A", "KV", "1",
        "[Info]\r\nME=0\r\nKV=1\r\n\x1A");
    row("section named up to its last bracket is another", "[Info]x]\r\nKV=0\r\n", "KV", "1",
        "[Info]x]\r\nKV=0\r\n[Info]\r\nKV=1\r\n");
    row("section with a blank before a second bracket is another", "[Info] ]\r\n", "KV", "1",
        "[Info] ]\r\n[Info]\r\nKV=1\r\n");
    row("entry whose key a NUL ends replaced", QByteArrayLiteral("[Info]\r\nKV\0x=0\r\nME=2\r\n"),
        "KV", "1", "[Info]\r\nKV=1\r\nME=2\r\n");
    row("LF lines of a hand-edited file stay LF", "; by hand\n[Other]\nX = y\n[Info]\nKV=0\nME=2\n",
        "KV", "1", "; by hand\n[Other]\nX = y\n[Info]\nKV=1\r\nME=2\n");
    row("CR CR LF entry replaced", "[Info]\r\nKV=0\r\r\nME=2\r\r\n", "KV", "1",
        "[Info]\r\nKV=1\r\n\r\nME=2\r\r\n");
    row("CR CR LF section gets a new key", "[Info]\r\r\nKV=0\r\r\n[Other]\r\r\n", "ME", "2",
        "[Info]\r\r\nKV=0\rME=2\r\n\r\n[Other]\r\r\n");
    row("CR only entry replaced", "[Info]\rKV=0\rME=2", "KV", "1", "[Info]\rKV=1\r\nME=2");
    row("CR only file gets a new key", "[Info]\rKV=0\r", "ME", "2", "[Info]\rKV=0\rME=2\r\n");
    row("CR only file gets a new section", "[Other]\rX=1", "KV", "1",
        "[Other]\rX=1\r\n[Info]\r\nKV=1\r\n");
    row("UTF-16 entry replaced", utf16("[Info]\r\nKV=0\r\nME=1\r\n"), "KV", "1",
        utf16("[Info]\r\nKV=1\r\nME=1\r\n"));
    row("UTF-16 foreign text kept", utf16("; Zoë 🐍\n[Info]\nKV=0\n"), "ORBnet LIVE", "7",
        utf16("; Zoë 🐍\n[Info]\nKV=0\nORBnet LIVE=7\r\n"));
    row("UTF-16 new section", utf16("[Other]\r\nX=1"), "KV", "1",
        utf16("[Other]\r\nX=1\r\n[Info]\r\nKV=1\r\n"));
    row("UTF-16 big-endian", utf16("[Info]\r\n", true), "KV", "1",
        utf16("[Info]\r\nKV=1\r\n", true));
    row("UTF-16 value beyond ASCII", utf16("[Info]\r\n"), "ORBnet LIVE", "Zoë",
        utf16("[Info]\r\nORBnet LIVE=Zoë\r\n"));
    row("foreign lines kept byte for byte",
        "\xEF\xBB\xBF; top\r\n[Other]  \r\n  Odd = spacing\t\r\n\r\n[Info]\r\nKV=0\r\n"
        "[Tail]\nZ=\"q\"\n  ;end",
        "KV", "1",
        "\xEF\xBB\xBF; top\r\n[Other]  \r\n  Odd = spacing\t\r\n\r\n[Info]\r\nKV=1\r\n"
        "[Tail]\nZ=\"q\"\n  ;end");
}

void SettingsFileTest::write()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);

    GameFolder game;
    if (exists)
        game.write(kFile, file);
    settings::WriteSetting(game.dir(), ::key(key), value.toStdString());
    QCOMPARE(game.read(kFile), expected);
    QCOMPARE(readSetting(game.dir(), key), value);
    QCOMPARE(entriesOf(game.path()), QStringList{kFile});
}

void SettingsFileTest::fileWrittenFromNothingHoldsKeysInOrder()
{
    GameFolder game;
    settings::WriteSetting(game.dir(), "ORBmail LIVE", "1");
    settings::WriteSetting(game.dir(), "ME", "3");
    settings::WriteSetting(game.dir(), "KV", "0");
    settings::WriteSetting(game.dir(), "ORBmail LIVE", "0");
    settings::WriteSetting(game.dir(), "KV", "1");
    QCOMPARE(game.read(kFile), QByteArray("[Info]\r\nORBmail LIVE=0\r\nME=3\r\nKV=1\r\n"));
}

void SettingsFileTest::refusedWrite_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason"); // the system's, after the path
    // The read-only mark holds for everyone, the administrator included.
    QTest::newRow("read-only file") << "read-only file"
                                    << "Permission denied";
    QTest::newRow("read-only folder, no file") << "read-only empty folder"
                                               << "Permission denied";
    QTest::newRow("missing folder") << "missing folder"
                                    << "No such file or directory";
    QTest::newRow("settings path is a folder") << "folder in the way"
                                               << "Is a directory";
    // Its last byte belongs to no character that could be written back.
    QTest::newRow("UTF-16 file cut inside a character")
        << "cut UTF-16"
        << "Invalid or incomplete multibyte or wide character";
    // Read as missing, so writing it anew would lose it.
    QTest::newRow("file over the size limit") << "runaway file"
                                              << "File too large";
}

void SettingsFileTest::refusedWrite()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    const QByteArray before = "[Info]\r\nKV=0\r\n";

    GameFolder game;
    std::string gameDir = game.dir();
    if (setup == "read-only file") {
        game.write(kFile, before);
        game.setReadOnly(kFile, true);
    } else if (setup == "cut UTF-16") {
        game.write(kFile, utf16(before).append('\0'));
    } else if (setup == "read-only empty folder") {
        game.setReadOnly(".", true);
    } else if (setup == "missing folder") {
        gameDir += "/Gone";
    } else if (setup == "folder in the way") {
        game.mkdir(kFile);
    } else if (setup == "runaway file") {
        game.write(kFile, before + QByteArray(settings::kMaxFileBytes, ';'));
    }
    const QStringList entries = entriesOf(game.path());
    const QByteArray contentBefore = game.read(kFile);

    QString message;
    try {
        settings::WriteSetting(gameDir, "KV", "1");
    } catch (const settings::WriteError& error) {
        message = QString::fromStdString(error.what());
    }
    QCOMPARE(message, "Unable to write to " + settingsPathShown(gameDir) + ": " + reason);
    QCOMPARE(entriesOf(game.path()), entries);
    QCOMPARE(game.read(kFile), contentBefore);
    if (setup != "missing folder" && setup != "folder in the way" && setup != "runaway file")
        QCOMPARE(readSetting(game.dir(), "KV"), contentBefore.isEmpty() ? "" : "0");
    if (setup == "runaway file")
        QCOMPARE(readSetting(game.dir(), "KV"), "");
}

void SettingsFileTest::unreadableFileIsNotOverwritten()
{
    GameFolder game;
    game.write(kFile, "[Info]\r\nKV=0\r\n");
    QFile file(game.file(kFile));
    QVERIFY(file.setPermissions(QFile::WriteOwner));
    if (file.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions say");

    QCOMPARE(readSetting(game.dir(), "KV"), "");
    QVERIFY_THROWS_EXCEPTION(settings::WriteError, settings::WriteSetting(game.dir(), "ME", "1"));
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(game.read(kFile), QByteArray("[Info]\r\nKV=0\r\n"));
}

// While another process keeps rewriting the file, every look at it finds the old file
// or a complete new one, never a file cut short; and so does a look after that process
// is killed in the middle of its work. Large values make each write last long enough
// for the reads and the kill to land inside one.
void SettingsFileTest::interruptedWriteLeavesOldOrNewFile()
{
    GameFolder game;
    const QByteArray before = "[Info]\r\nKV=start\r\n[Other]\r\nX=1\r\n";
    const QByteArray head = "[Info]\r\nKV=", tail = "\r\n[Other]\r\nX=1\r\n";
    const qsizetype length = 1024 * 1024;
    const auto whole = [&](const QByteArray& file) {
        if (file == before)
            return true;
        if (file.size() != head.size() + length + tail.size() || !file.startsWith(head) ||
            !file.endsWith(tail))
            return false;
        const QByteArray value = file.mid(head.size(), length);
        return value.count(value.front()) == length;
    };

    for (int watch : {0, 100, 400}) {
        game.write(kFile, before);
        QProcess writer;
        writer.start(AZC_SETTINGS_WRITER,
                     {QString::fromStdString(game.dir()), QString::number(length)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(30000));
        QElapsedTimer clock;
        clock.start();
        int looks = 0;
        while (clock.elapsed() < watch) {
            const QByteArray seen = game.read(kFile);
            ++looks;
            QVERIFY2(
                whole(seen),
                qPrintable(
                    QString("a reader found %1 bytes after %2 looks").arg(seen.size()).arg(looks)));
        }
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const QByteArray after = game.read(kFile);
        QVERIFY2(whole(after), qPrintable(QString("torn file of %1 bytes").arg(after.size())));
        if (after != before)
            QCOMPARE(readSetting(game.dir(), "KV"), QByteArray(2047, after.at(head.size())));
    }
}

void SettingsFileTest::everyCallSeesTheFileAsItIsNow()
{
    GameFolder game;
    game.write(kFile, "[Info]\r\nKV=0\r\n");
    QCOMPARE(readSetting(game.dir(), "KV"), "0");

    game.write(kFile, "[Info]\r\nKV=1\r\n");
    QCOMPARE(readSetting(game.dir(), "KV"), "1");

    // Another program's change between two writes survives the second one.
    settings::WriteSetting(game.dir(), "ME", "2");
    game.write(kFile, game.read(kFile) + "[Other]\r\nY=1\r\n");
    settings::WriteSetting(game.dir(), "ME", "3");
    QCOMPARE(game.read(kFile), QByteArray("[Info]\r\nKV=1\r\nME=3\r\n[Other]\r\nY=1\r\n"));

    QVERIFY(QFile::remove(game.file(kFile)));
    QCOMPARE(readSetting(game.dir(), "KV"), "");

    // Another game folder's file is another file.
    game.mkdir("Elsewhere");
    settings::WriteSetting(game.dir() + "/Elsewhere", "KV", "1");
    QCOMPARE(game.read("Elsewhere/" + kFile), QByteArray("[Info]\r\nKV=1\r\n"));
    QVERIFY(!game.exists(kFile));
    QCOMPARE(readSetting(game.dir(), "KV"), "");
}

// A game folder copied from Windows may spell the file otherwise; it is still the one.
void SettingsFileTest::fileNamedInOtherCaseIsUsed()
{
    GameFolder game;
    game.write("azurecrypt.DAT", "[Info]\r\nKV=1\r\n");
    if (game.exists(kFile))
        QSKIP("file names do not depend on letter case on this file system");
    QCOMPARE(readSetting(game.dir(), "KV"), "1");
    settings::WriteSetting(game.dir(), "ME", "2");
    QCOMPARE(game.read("azurecrypt.DAT"), QByteArray("[Info]\r\nKV=1\r\nME=2\r\n"));
    QCOMPARE(entriesOf(game.path()), QStringList{"azurecrypt.DAT"});
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
