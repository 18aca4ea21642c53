// Start-up copies on file systems whose time stamps prove little: ext2 made with 128-byte
// inodes (times in whole seconds) and FAT (two seconds, and no change time). A target
// rewritten within the second of its copy, with its size and modification time as they
// were, looks untouched by its stamp; the next start must repair it all the same. Each
// file system is a real one, made in a file and mounted through a loop device; where this
// machine cannot (not root, no loop devices, no such file system), the case says why and
// is skipped.
#include "gamefolder/CopyRecord.h"
#include "gamefolder/FileOps.h"
#include "gamefolder/StartupCopies.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using gamefolder::CopyJob;
using gamefolder::CopyRecord;

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        *exitCode = -1;
        return "did not finish";
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

// A file system made in a file and mounted, until it goes.
class MountedImage {
public:
    // `kind` is "ext2-128" or "vfat". `why` says what kept it from being mounted.
    MountedImage(const QString& kind, QString* why)
    {
        if (::geteuid() != 0) {
            *why = "mounting a file system image needs root";
            return;
        }
        const QString image = m_dir.filePath("image");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(32 << 20)) {
            *why = "the image file cannot be made";
            return;
        }
        file.close();
        QString mkfs;
        QStringList arguments;
        if (kind == "vfat") {
            QFile known("/proc/filesystems");
            known.open(QIODevice::ReadOnly);
            if (!known.readAll().contains("vfat")) {
                *why = "this kernel has no FAT file system (vfat)";
                return;
            }
            mkfs = QStandardPaths::findExecutable("mkfs.vfat", {"/usr/sbin", "/sbin"});
            arguments = {image};
        } else {
            mkfs = QStandardPaths::findExecutable("mkfs.ext2", {"/usr/sbin", "/sbin"});
            arguments = {"-q", "-F", "-I", "128", image};
        }
        if (mkfs.isEmpty()) {
            *why = QString("no mkfs for %1 is installed").arg(kind);
            return;
        }
        int code = 0;
        QString said = run(mkfs, arguments, &code);
        if (code != 0) {
            *why = "mkfs failed: " + said;
            return;
        }
        m_mountPoint = m_dir.filePath("mnt");
        QDir().mkdir(m_mountPoint);
        said = run("mount", {"-o", "loop", image, m_mountPoint}, &code);
        if (code != 0) {
            *why = "the image cannot be mounted through a loop device here: " + said;
            m_mountPoint.clear();
            return;
        }
        m_mounted = true;
    }
    ~MountedImage()
    {
        if (m_mounted) {
            int code = 0;
            run("umount", {m_mountPoint}, &code);
        }
    }
    QString path() const { return m_mountPoint; }

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    bool m_mounted = false;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sleeps until just after the next whole second of the file systems' clock.
void waitForNextSecond()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    QThread::usleep(static_cast<unsigned long>((1'000'000'000L - now.tv_nsec) / 1000 + 20'000));
}

} // namespace

class CoarseTimesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void targetRewrittenWithinTheSecondIsRepaired_data();
    void targetRewrittenWithinTheSecondIsRepaired();
};

void CoarseTimesTest::targetRewrittenWithinTheSecondIsRepaired_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<bool>("stampsProve");
    QTest::newRow("ext2 with 128-byte inodes") << "ext2-128" << false;
    QTest::newRow("FAT") << "vfat" << false;
    QTest::newRow("the temporary folder's own") << "" << true;
}

void CoarseTimesTest::targetRewrittenWithinTheSecondIsRepaired()
{
    QFETCH(QString, fileSystem);
    QFETCH(bool, stampsProve);
    QString why;
    std::optional<MountedImage> image;
    QTemporaryDir plain;
    QString base = plain.path();
    if (!fileSystem.isEmpty()) {
        image.emplace(fileSystem, &why);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        base = image->path();
    }
    if (fileSystem.isEmpty()) {
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(base).constData(), &st) == 0);
        if (st.st_ctim.tv_nsec == 0)
            QSKIP("the temporary folder's file system keeps whole seconds itself");
    }
    const std::string folder = (base + "/Game").toStdString();
    const QString source = base + "/Game/Art/Arts/Art001_6.art";
    const QString target = base + "/Game/data.dat";
    const QByteArray variant(40000, 'V');
    writeFile(source, variant);
    writeFile(target, "the old art");
    // A source changed a moment ago is not recorded: the record is only of settled ones.
    QThread::sleep(3);
    QTemporaryDir cache;
    const std::filesystem::path record = cache.filePath("record").toStdString();
    const std::vector<CopyJob> jobs{{folder + "\\data.dat", folder + "\\Art\\Arts\\Art001_6.art"}};

    // The copy, and within its second the target rewritten with the same size and its
    // modification time put back: its stamp is as recorded, if the times are coarse.
    bool sameStamp = false;
    for (int attempt = 0; attempt < 3 && !sameStamp; ++attempt) {
        QFile::remove(record.c_str());
        waitForNextSecond();
        gamefolder::CopyUnlessInPlace(jobs, record, folder);
        const CopyRecord recorded = CopyRecord::Load(record, folder);
        const CopyRecord::Entry* entry = recorded.Find(jobs[0].target);
        QVERIFY2(entry, "the copy was not recorded");
        QCOMPARE(readFile(target), variant);
        QCOMPARE(gamefolder::StampsProveContent(target.toStdString(), entry->targetStamp),
                 stampsProve);
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &before) == 0);
        {
            const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY);
            QVERIFY(fd >= 0);
            const QByteArray wrong(variant.size(), 'W');
            QVERIFY(::pwrite(fd, wrong.constData(), std::size_t(wrong.size()), 0) == wrong.size());
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QVERIFY(::futimens(fd, times) == 0);
            ::close(fd);
        }
        sameStamp = gamefolder::StampOf(target.toStdString()) == entry->targetStamp;
        if (stampsProve)
            break; // fine times: the stamp shows the change, as it should
    }
    if (!stampsProve)
        QVERIFY2(sameStamp, "the rewrite did not keep the stamp: the case shows nothing here");

    // The next start repairs it.
    gamefolder::CopyUnlessInPlace(jobs, record, folder);
    QCOMPARE(readFile(target), variant);

    // And a target that is in place is left as it is: no new file in its place.
    struct stat placed {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &placed) == 0);
    QThread::sleep(stampsProve ? 0 : 2);
    gamefolder::CopyUnlessInPlace(jobs, record, folder);
    struct stat again {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &again) == 0);
    QCOMPARE(again.st_ino, placed.st_ino);
    QCOMPARE(readFile(target), variant);
}

QTEST_GUILESS_MAIN(CoarseTimesTest)
#include "CoarseTimesTest.moc"
