// The remembered game folder's file: read and written in the format QSettings reads and
// writes, whatever the folder's name holds, and read only as a small regular file.
#include "platform/RememberedGameFolder.h"

#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::RememberedGameFolder;

// QSettings serves as the yardstick for the format: what it writes must be read the same, and what
// is written must be read the same by it. The other tests feed in files written by hand and things
// that are no ordinary small file.
class RememberedGameFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsQSettings_data();
    void sameAsQSettings();
    void handWrittenFile_data();
    void handWrittenFile();
    void fileThatIsNoSmallFileReadsAsNone_data();
    void fileThatIsNoSmallFileReadsAsNone();
};

void RememberedGameFolderTest::sameAsQSettings_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/home/ann/Games/Azure Crypt";
    QTest::newRow("letters of other languages") << QString::fromUtf8("/home/ann/Játékok mappa/Ωμέγα");
    // The four UTF-8 bytes are one character that takes two UTF-16 units in a QString, so escaping
    // unit by unit has to put the pair together again.
    QTest::newRow("beyond 16 bits") << QString::fromUtf8("/home/ann/\xF0\x9F\x8E\xAE games");
    // In an INI file a semicolon can begin a comment and a comma separates list entries, so the
    // value must be quoted to stay one string.
    QTest::newRow("separators") << "/home/ann/a;b,c=d";
    QTest::newRow("blanks at both ends") << " /home/ann/spaced ";
    QTest::newRow("quotes and backslashes") << "C:\\Games\\\"Azure\" Crypt\\";
    // QSettings marks encoded values with a leading at sign, so a plain string that begins with
    // one needs escaping.
    QTest::newRow("an at sign first") << "@home/ann";
    // The literal is split before the last 1 because a hex escape takes as many hex digits as
    // follow.
    QTest::newRow("control characters") << "/home/ann/tab\there/new\nline/0\x01" "1";
}

void RememberedGameFolderTest::sameAsQSettings()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString file = dir.filePath("GameFolder.ini");
    {
        // QSettings writes its file at the latest when it is destroyed, so the block has to end
        // before the file is read.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("Tablet/GameFolder", folder);
    }
    QCOMPARE(RememberedGameFolder(file).Read(), folder);

    // Without the file of QSettings, what is read back below can come from Write alone.
    QVERIFY(QFile::remove(file));
    QVERIFY(RememberedGameFolder(file).Write(folder));
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("Tablet/GameFolder").toString(), folder);
    QCOMPARE(RememberedGameFolder(file).Read(), folder);
}

void RememberedGameFolderTest::handWrittenFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("folder");
    QTest::newRow("blanks around") << QByteArray("[Tablet]\r\nGameFolder =  /g/a b  \r\n") << "/g/a b";
    QTest::newRow("other sections and comments")
        << QByteArray("; mine\n[Other]\nGameFolder=/no\n[Tablet]\nX=1\nGameFolder=/yes\n") << "/yes";
    QTest::newRow("the last of two") << QByteArray("[Tablet]\nGameFolder=/a\nGameFolder=/b\n")
                                     << "/b";
    // An unquoted comma makes the value a list for QSettings, so no single folder can be taken
    // from it and the result is empty.
    QTest::newRow("a list is no folder") << QByteArray("[Tablet]\nGameFolder=/a,/b\n") << "";
    QTest::newRow("no such key") << QByteArray("[Tablet]\nOther=/a\n") << "";
    // The length keeps the zero byte inside the data, and the split keeps the E from being read as
    // part of the hex escape.
    QTest::newRow("not text at all") << QByteArray("\x7f" "ELF\0\1\2", 7) << "";
}

void RememberedGameFolderTest::handWrittenFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QFile file(dir.filePath("GameFolder.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    QCOMPARE(RememberedGameFolder(file.fileName()).Read(), folder);
}

void RememberedGameFolderTest::fileThatIsNoSmallFileReadsAsNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe without a writer") << "pipe";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a gigabyte") << "huge";
    QTest::newRow("a folder") << "folder";
}

void RememberedGameFolderTest::fileThatIsNoSmallFileReadsAsNone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("GameFolder.ini");
    const QByteArray native = QFile::encodeName(path);
    // The gigabyte is a valid file at its start.
    const QString made = hostile::Make(path, kind, "[Tablet]\nGameFolder=/g\n");
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const RememberedGameFolder remembered(path);
    // The read runs in a thread of its own, so that one stuck on the pipe shows as a timeout. The
    // future's destructor waits for that thread: before the test gives up, a writer is opened and
    // closed on the pipe, or leaving would hang as well.
    auto read = std::async(std::launch::async, [&] { return remembered.Read(); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ::close(::open(native.constData(), O_WRONLY | O_NONBLOCK)); // lets the read go on
        QFAIL("the file was waited on");
    }
    QCOMPARE(read.get(), QString());

    // Nor is anything but a regular file replaced by a folder chosen afterwards.
    if (kind == "pipe" || kind == "zero") {
        QVERIFY(!remembered.Write("/home/ann/Games"));
        // lstat looks at the link itself and not at its target, so it shows whether the link or
        // the pipe is still what lies at the path after the refused write.
        struct stat st {};
        QVERIFY(::lstat(native.constData(), &st) == 0);
        QVERIFY(kind == "pipe" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }
}

QTEST_GUILESS_MAIN(RememberedGameFolderTest)
#include "RememberedGameFolderTest.moc"
