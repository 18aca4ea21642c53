// The record of the start-up copies as the start reads it: a file in the record's place
// that is not a small regular file is taken for no record at all, at once and without
// reading it; and a record that names any copy other than a start's own is void.
#include "gamefolder/CopyRecord.h"
#include "gamefolder/GamePaths.h"

#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using gamefolder::CopyRecord;

namespace {

// The tests pass this folder only as text and create nothing in it.
constexpr char kFolder[] = "/home/ann/Games/Azure Crypt";

// Ten different numbers for the two stamps, the source's first and the target's second, so that
// fields mixed up between them on the way through a file cannot look right by chance.
CopyRecord::Entry entryFrom(const std::string& source)
{
    return {source, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
}

// Plain joining, so the result mixes both separators: "/home/ann/Games/Azure Crypt\data.dat". The
// game's part has to bring its own leading backslash.
std::string game(const char* relative)
{
    return std::string(kFolder) + relative;
}

} // namespace

// QTest runs each slot that has a "_data" partner once for every row the partner adds, so a new
// case usually needs only a row.
class CopyRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedRecordLoadsAgain();
    void fileThatIsNoSmallRecordReadsAsNone_data();
    void fileThatIsNoSmallRecordReadsAsNone();
    void recordNamesOnlyAStartsOwnCopies_data();
    void recordNamesOnlyAStartsOwnCopies();
    void verdict_data();
    void verdict();
};

void CopyRecordTest::savedRecordLoadsAgain()
{
    QTemporaryDir cache;
    const std::filesystem::path file = cache.filePath("record").toStdString();
    CopyRecord record(kFolder);
    record.Set(game("\\data.dat"), entryFrom(game("\\Art\\Arts\\Art001_6.art")));
    record.Set(game("\\script.dat"), entryFrom(game("\\Data\\dat13.dat")));
    QVERIFY(record.Save(file));
    QVERIFY(CopyRecord::Load(file, kFolder) == record);
    // The folder passed to Load has to be the one the record was made for. The same intact file,
    // asked for on behalf of another folder, gives an empty record.
    QVERIFY(CopyRecord::Load(file, "/home/ann/Games/Other").empty());
}

// Each kind is a word that hostile::Make understands, except "long", which the test builds itself
// through CopyRecord.
void CopyRecordTest::fileThatIsNoSmallRecordReadsAsNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe without a writer") << "pipe";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a gigabyte") << "huge";
    QTest::newRow("a valid record past the cap") << "long";
    QTest::newRow("a folder") << "folder";
}

void CopyRecordTest::fileThatIsNoSmallRecordReadsAsNone()
{
    QFETCH(QString, kind);
    QTemporaryDir cache;
    const QString path = cache.filePath("record");
    const QByteArray native = QFile::encodeName(path);
    if (kind == "long") {
        // A folder name long enough to carry the record past its cap; the record is
        // whole and of that very folder, only too long.
        const std::string folder = "/" + std::string(CopyRecord::kMaxBytes, 'g');
        CopyRecord record(folder);
        record.Set(folder + "\\script.dat", entryFrom(folder + "\\Data\\dat12.dat"));
        // Save has to succeed even past the cap. Otherwise the empty result below could come from
        // a missing file and would say nothing about the limit in Load.
        QVERIFY(record.Save(path.toStdString()));
        QVERIFY(CopyRecord::Load(path.toStdString(), folder).empty());
        return;
    }
    // Make answers with an empty text when the file is in place, and otherwise with the reason,
    // which becomes the failure message.
    const QString made = hostile::Make(path, kind);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Read on a thread of its own, so that a read that waits cannot hold up the test.
    auto load = std::async(std::launch::async,
                           [&] { return CopyRecord::Load(path.toStdString(), kFolder); });
    // QFAIL returns from the test, and the destructor of a future from std::async then waits for
    // its thread. A reader stuck on the pipe would therefore still hang the test, so it is
    // released first: opening the write end lets its open go through, and closing it again gives
    // end of file. O_NONBLOCK keeps this open from waiting in its turn if no reader is there.
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        if (kind == "pipe") // a writer lets the read go on
            ::close(::open(native.constData(), O_WRONLY | O_NONBLOCK));
        QFAIL("the record was waited on");
    }
    // get() also passes on an exception from the other thread, so Load has to return an empty
    // record for these files and not throw.
    QVERIFY(load.get().empty());
}

// The rows with kept set are pairs a start makes itself. The others spoil the target, the source,
// or only the way the two are paired.
void CopyRecordTest::recordNamesOnlyAStartsOwnCopies_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("kept");
    const auto row = [](const char* name, const std::string& target, const std::string& source,
                        bool kept) {
        QTest::newRow(name) << QString::fromStdString(target) << QString::fromStdString(source)
                            << kept;
    };
    row("a variant over data.dat", game("\\data.dat"), game("\\Art\\Arts\\Art001_6.art"), true);
    row("the base variant over Art001", game("\\Art\\Art001.art"), game("\\Art\\Arts\\Art001.art"),
        true);
    row("Art004 of _8", game("\\Art\\Art004.art"), game("\\Art\\Arts\\Art004_8.art"), true);
    row("Art005 of _2", game("\\Art\\Art005.art"), game("\\Art\\Arts\\Art005_2.art"), true);
    row("the Survivor script", game("\\script.dat"), game("\\Data\\dat12.dat"), true);
    row("the Classic script", game("\\script.dat"), game("\\Data\\dat13.dat"), true);

    row("a target outside the folder", "/home/ann/.bashrc", game("\\Data\\dat12.dat"), false);
    // This target does begin with the folder and a separator, so comparing beginnings is not
    // enough to refuse it.
    row("a target climbing out", game("\\..\\..\\.bashrc"), game("\\Data\\dat12.dat"), false);
    // The text of kFolder is a prefix of this target too; only the "2" where the separator should
    // stand tells the folders apart.
    row("a target in a folder named alike", "/home/ann/Games/Azure Crypt2\\script.dat",
        game("\\Data\\dat12.dat"), false);
    row("another file of the folder", game("\\AzureCrypt.exe"), game("\\Data\\dat12.dat"), false);
    row("the settings file", game("\\AzureCrypt.dat"), game("\\Data\\dat12.dat"), false);
    row("a source outside the folder", game("\\script.dat"), "/etc/passwd", false);
    // Both files occur in pairs that are kept; it is the combination, Art005's variant over
    // Art004, that must be refused.
    row("another picture over Art004", game("\\Art\\Art004.art"),
        game("\\Art\\Arts\\Art005_6.art"), false);
    // This row and the next stand just outside the variant numbers: _2 and _8 are kept above, _1
    // and _9 are not.
    row("no variant _1", game("\\data.dat"), game("\\Art\\Arts\\Art001_1.art"), false);
    row("no variant _9", game("\\data.dat"), game("\\Art\\Arts\\Art001_9.art"), false);
    row("a script over art", game("\\Art\\Art001.art"), game("\\Data\\dat12.dat"), false);
}

// Checks the rule twice for each row, first by asking IsStartupCopy directly, then by sending the
// pair through a saved file.
void CopyRecordTest::recordNamesOnlyAStartsOwnCopies()
{
    QFETCH(QString, target);
    QFETCH(QString, source);
    QFETCH(bool, kept);
    QCOMPARE(gamefolder::IsStartupCopy(kFolder, target.toStdString(), source.toStdString()), kept);

    // One such entry among the start's own voids the whole record.
    QTemporaryDir cache;
    const std::filesystem::path file = cache.filePath("record").toStdString();
    CopyRecord record(kFolder);
    // A good entry that stands beside the row's own. In the row "Art005 of _2" the next line sets
    // this same target once more, and the loaded record must equal the saved one there as well.
    record.Set(game("\\Art\\Art005.art"), entryFrom(game("\\Art\\Arts\\Art005_6.art")));
    record.Set(target.toStdString(), entryFrom(source.toStdString()));
    // Save takes a foreign pair without complaint, so it is Load that has to turn it down.
    QVERIFY(record.Save(file));
    const CopyRecord loaded = CopyRecord::Load(file, kFolder);
    // For a refused pair the good Art005 entry must be gone too: a record is kept whole or not at
    // all.
    QCOMPARE(loaded.empty(), !kept);
    if (kept)
        QVERIFY(loaded == record);
}

void CopyRecordTest::verdict_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("sourceStamped");
    QTest::addColumn<qint64>("targetSize"); // the target's stamp now differs by its size
    QTest::addColumn<bool>("stampsProve");
    QTest::addColumn<int>("verdict");
    const QString recorded = QString::fromStdString(game("\\Art\\Arts\\Art001_6.art"));
    // Verdicts travel as int, which QTest can store in a column and print without the enum being
    // registered.
    const auto copy = int(CopyRecord::Verdict::Copy);
    // Size 8 is the recorded one, so source and target both match. Whether the stamps count as
    // proof then decides between InPlace here and CompareContent in the next row.
    QTest::newRow("as recorded, on a file system of fine times")
        << recorded << true << qint64(8) << true << int(CopyRecord::Verdict::InPlace);
    QTest::newRow("as recorded, on one of coarse times")
        << recorded << true << qint64(8) << false << int(CopyRecord::Verdict::CompareContent);
    // Size 9 against the recorded 8: a stamp that differs means a copy, whether or not equal
    // stamps would have been proof, as the next row shows.
    QTest::newRow("the target changed") << recorded << true << qint64(9) << true << copy;
    QTest::newRow("the target changed, coarse") << recorded << true << qint64(9) << false << copy;
    QTest::newRow("another source")
        << QString::fromStdString(game("\\Art\\Arts\\Art001_7.art")) << true << qint64(8) << true
        << copy;
    // Without a present stamp the source cannot be matched with the record, so even an unchanged
    // target is copied again.
    QTest::newRow("a source without a stamp") << recorded << false << qint64(8) << true << copy;
}

void CopyRecordTest::verdict()
{
    QFETCH(QString, source);
    QFETCH(bool, sourceStamped);
    QFETCH(qint64, targetSize);
    QFETCH(bool, stampsProve);
    QFETCH(int, verdict);
    CopyRecord record(kFolder);
    // The third number is the size, 8 in both. The stamps differ in their second and fifth
    // numbers, so a Judge that held the target against the source's stamp would not find it in
    // place.
    const gamefolder::FileStamp sourceStamp{1, 2, 8, 4, 5}, targetStamp{1, 3, 8, 4, 6};
    record.Set(game("\\data.dat"), {game("\\Art\\Arts\\Art001_6.art"), sourceStamp, targetStamp});
    gamefolder::FileStamp targetNow = targetStamp;
    // Only the size is altered: 8 leaves targetNow equal to the recorded stamp, 9 makes it differ
    // in this one field.
    targetNow.size = std::uint64_t(targetSize);
    std::optional<gamefolder::FileStamp> sourceNow;
    if (sourceStamped)
        sourceNow = sourceStamp;
    QCOMPARE(int(record.Judge(game("\\data.dat"), source.toStdString(), sourceNow, targetNow,
                              stampsProve)),
             verdict);
    // A target the record does not know is copied.
    QCOMPARE(int(record.Judge(game("\\script.dat"), game("\\Data\\dat12.dat"), sourceNow,
                              targetNow, stampsProve)),
             int(CopyRecord::Verdict::Copy));
}

QTEST_GUILESS_MAIN(CopyRecordTest)
#include "CopyRecordTest.moc"
