// Opening programs, documents, folders and addresses on a free desktop. Nothing here
// waits for what it starts. What cannot be opened leaves everything as it was, and is
// reported to the player as the Windows shell reports it, naming what is missing and
// what to install: also when the desktop's opener says so only by its exit status, and
// when a program of the game folder fails right after its start (posix/EarlyEnd.h).
#include "platform/posix/PosixShell.h"

#include "platform/SystemServices.h"
#include "platform/UserFolders.h"
#include "platform/posix/Child.h"
#include "platform/posix/EarlyEnd.h"
#include "platform/posix/Launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// The address that `text` stands for when it is a web or mail address (possibly an
// invalid one); nothing when it names a file. The program writes such addresses as
// Windows takes them, blanks unencoded ("mailto:x@y?subject=Two words&body="); they are
// encoded here.
std::optional<QUrl> addressUrl(const QString& text)
{
    static const QStringList schemes{QStringLiteral("http:"), QStringLiteral("https:"),
                                     QStringLiteral("mailto:")};
    for (const QString& scheme : schemes) {
        if (text.startsWith(scheme, Qt::CaseInsensitive))
            // Tolerant parsing percent-encodes the blanks and keeps what is already
            // encoded, so the recipient and subject arrive as they were written.
            return QUrl(text, QUrl::TolerantMode);
    }
    return std::nullopt;
}

// What the player is told when the desktop's opener did not open `url` (shown as
// `shown`) and answered `status`; empty when it opened it.
QString openerReport(const QUrl& url, const QString& shown, int status)
{
    if (status == 0)
        return {};
    if (status == PosixShell::kNoOpener)
        return QStringLiteral("This desktop has no program that opens web pages, mail links, "
                              "files and folders: \"xdg-open\" is missing. Install the "
                              "\"xdg-utils\" package of this system.");
    const QString scheme = url.scheme().toLower();
    const bool folder = url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
    switch (status) {
    case 2:
        return QStringLiteral("Cannot find \"%1\". Check that the name is right and that the "
                              "file is there.")
            .arg(shown);
    case 3:
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return QStringLiteral("No web browser is set up on this desktop to open \"%1\". "
                                  "Install one (the \"firefox-esr\" or \"chromium\" package, "
                                  "for example), or choose one in the desktop's settings.")
                .arg(shown);
        if (scheme == QLatin1String("mailto"))
            return QStringLiteral("No mail program is set up on this desktop to write to "
                                  "\"%1\". Install one (the \"thunderbird\" or \"evolution\" "
                                  "package, for example), or choose one in the desktop's "
                                  "settings.")
                .arg(shown);
        if (folder)
            return QStringLiteral("No file manager is set up on this desktop to show the folder "
                                  "\"%1\". Install one (the \"nautilus\", \"dolphin\" or "
                                  "\"thunar\" package, for example).")
                .arg(shown);
        return QStringLiteral("No program on this desktop is set up to open \"%1\". Install "
                              "one for this kind of file, or choose one in the desktop's "
                              "settings.")
            .arg(shown);
    case 4:
        return QStringLiteral("The program this desktop opens \"%1\" with did not start or "
                              "failed (xdg-open ended with exit status 4).")
            .arg(shown);
    default:
        return QStringLiteral("This desktop could not open \"%1\" (xdg-open ended with %2).")
            .arg(shown, status > 0 && status < 256 ? QStringLiteral("exit status %1").arg(status)
                                                   : QStringLiteral("a failure of its own"));
    }
}

} // namespace

PosixShell::PosixShell(UrlOpener openUrl, ShellReporter report, QString startFolder)
    : m_openUrl(std::move(openUrl)), m_report(std::move(report)),
      m_startFolder(std::move(startFolder))
{
    if (!m_openUrl)
        m_openUrl = &PosixShell::OpenWithDesktop;
}

void PosixShell::OpenWithDesktop(const QUrl& url, const OpenerAnswer& answer)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        answer(kNoOpener);
        return;
    }
    // A local file goes as its path, which every opener takes.
    const QString target =
        url.isLocalFile() ? url.toLocalFile() : QString::fromUtf8(url.toEncoded());
    // On a desktop it knows, the opener hands the address over and ends at once; elsewhere
    // it runs the program it chose and ends with it. Either way it is not waited for. An
    // end later than kEarlyEnd after its start is that program's, which the player used
    // and closed: it is not an answer about the opening.
    const QPointer<posix::Child> child =
        posix::Child::Start({opener, {target}}, QDir::currentPath(), -1, nullptr);
    if (!child) {
        answer(255);
        return;
    }
    QObject::connect(child, &posix::Child::ended, child, [child, answer] {
        const posix::Ending ending = child->HowItEnded();
        if (!ending.known || child->RanFor() > qint64(posix::kEarlyEnd.count()) * 1000)
            answer(0);
        else
            answer(ending.exited ? ending.code : 256 + ending.signal);
    });
}

void PosixShell::report(QWidget* owner, const QString& message)
{
    if (m_report)
        m_report(owner, message);
}

namespace {

// Hands `url` to `openUrl`; what its answer reports goes to `tell`, over `owner` while it
// is there.
void openAndReport(const PosixShell::UrlOpener& openUrl, const ShellReporter& tell, const QUrl& url,
                   const QString& shown, QWidget* owner)
{
    const QPointer<QWidget> asking(owner);
    openUrl(url, [url, shown, asking, tell](int status) {
        const QString message = openerReport(url, shown, status);
        if (!message.isEmpty() && tell)
            tell(asking.data(), message);
    });
}

} // namespace

void PosixShell::open(const QUrl& url, const QString& shown, QWidget* owner)
{
    openAndReport(m_openUrl, m_report, url, shown, owner);
}

void PosixShell::LaunchShell(const QString& /*verb*/, QWidget* owner, const QString& file,
                             const QString& parameters, const QString& directory,
                             ShowCommand /*show*/)
{
    // The verb is always "open" here, which is what the desktop does with any target;
    // how a started window first appears is up to the window manager.
    // An address is the desktop's to open, also a broken one: read as a file name it
    // could start a program of that name in the game folder.
    if (const std::optional<QUrl> address = addressUrl(file)) {
        open(*address, file, owner);
        return;
    }

    const QString target = posix::ExistingNativePath(file, m_startFolder);
    if (target.isEmpty()) {
        report(owner, posix::NotFoundReport(file, m_startFolder));
        return;
    }

    switch (posix::KindOf(target)) {
    case posix::FileKind::Program:
    case posix::FileKind::WindowsProgram: {
        QString problem;
        const auto launch = posix::LaunchFor(target, QProcess::splitCommand(parameters), &problem);
        if (!launch) {
            report(owner, problem);
            return;
        }
        QString workingDir = posix::StartFolderOr(m_startFolder);
        if (!directory.isEmpty()) {
            workingDir = posix::ExistingNativePath(directory, m_startFolder);
            if (workingDir.isEmpty()) {
                // Windows refuses a start in a folder that is not there, too.
                report(owner, posix::NotFoundReport(directory, m_startFolder));
                return;
            }
        }
        // Not waited for, and it outlives the front-end; a failure right after its start
        // is reported with what it said.
        if (!posix::StartReported(target, *launch, workingDir, owner, m_report, &problem))
            report(owner, problem);
        return;
    }
    case posix::FileKind::Other:
        open(QUrl::fromLocalFile(target), QDir::toNativeSeparators(target), owner);
        return;
    }
}

void PosixShell::OpenSpecialFolder(SpecialFolder folder, QWidget* owner)
{
    switch (folder) {
    case SpecialFolder::Documents: {
        // Made where it is missing, as a desktop makes it; what stops that is the one
        // report.
        const QString documents = DocumentsFolder();
        try {
            MakeDocumentsFolder(documents);
        } catch (const std::exception& e) {
            report(owner, QString::fromStdString(e.what()));
            return;
        }
        open(QUrl::fromLocalFile(documents), documents, owner);
        return;
    }
    case SpecialFolder::RecycleBin:
        openRecycleBin(owner);
        return;
    }
}

void PosixShell::openRecycleBin(QWidget* owner)
{
    // The trash is a virtual place of the desktop; GIO's file managers know it by this
    // address. Without GIO, or where it cannot show the trash, the freedesktop trash
    // folder is the next best thing.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString trashFiles = dataHome + QStringLiteral("/Trash/files");
    const QString shownTrash = QDir::toNativeSeparators(trashFiles);
    const bool haveFolder = !dataHome.isEmpty() && QFileInfo(trashFiles).isDir();
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) {
        if (haveFolder)
            open(QUrl::fromLocalFile(trashFiles), shownTrash, owner);
        else
            report(owner, QStringLiteral("This desktop has no recycle bin: neither the \"gio\" "
                                         "program nor the folder \"%1\" is there.")
                              .arg(shownTrash));
        return;
    }

    // "gio open" only hands the address to the desktop and ends; whether that worked is
    // known from its exit, which is awaited without holding up the windows.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(gio);
    process->setArguments({QStringLiteral("open"), QStringLiteral("trash:///")});
    process->setWorkingDirectory(posix::StartFolderOr(m_startFolder));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    const QPointer<QWidget> asking(owner);
    const UrlOpener openUrl = m_openUrl;
    const ShellReporter tell = m_report;
    const auto done = [=](bool worked) {
        process->deleteLater();
        if (worked)
            return;
        const QString said = QString::fromLocal8Bit(process->readAllStandardError().left(500))
                                 .trimmed()
                                 .split(QLatin1Char('\n'))
                                 .constLast();
        if (haveFolder) {
            openAndReport(openUrl, tell, QUrl::fromLocalFile(trashFiles), shownTrash,
                          asking.data());
            return;
        }
        if (tell)
            tell(asking.data(),
                 QStringLiteral("This desktop cannot show its recycle bin. \"gio open trash:///\" "
                                "said: %1")
                     .arg(said.isEmpty() ? QStringLiteral("(nothing)") : said));
    };
    QObject::connect(process, &QProcess::finished, process,
                     [=](int code, QProcess::ExitStatus status) {
                         done(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(false);
    });
    process->start();
}

QStringList PosixShell::DesktopToolNames(DesktopTool tool)
{
    switch (tool) {
    case DesktopTool::Calculator:
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    case DesktopTool::TextEditor:
        return {QStringLiteral("gnome-text-editor"),
                QStringLiteral("gedit"),
                QStringLiteral("kate"),
                QStringLiteral("kwrite"),
                QStringLiteral("mousepad"),
                QStringLiteral("pluma"),
                QStringLiteral("xed"),
                QStringLiteral("leafpad"),
                QStringLiteral("featherpad")};
    case DesktopTool::Paint:
        return {QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("mtpaint"),
                QStringLiteral("drawing"), QStringLiteral("gimp")};
    }
    return {};
}

void PosixShell::LaunchDesktopTool(DesktopTool tool, QWidget* owner)
{
    const QStringList names = DesktopToolNames(tool);
    for (const QString& name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            continue;
        // The very program found is started, in the start folder as a shell would. A tool
        // that fails at once (no display it can use, a broken install) says why on its
        // error output, which the player is shown.
        QString problem;
        if (!posix::StartReported(found, posix::Launch{found, {}},
                                  posix::StartFolderOr(m_startFolder), owner, m_report, &problem))
            report(owner, problem);
        return;
    }
    const char* kind = tool == DesktopTool::Calculator   ? "calculator"
                       : tool == DesktopTool::TextEditor ? "text editor"
                                                         : "paint program";
    report(owner, QStringLiteral("This desktop has no %1. None of these programs is installed: "
                                 "%2.")
                      .arg(QLatin1String(kind), names.join(QStringLiteral(", "))));
}

std::unique_ptr<Shell> MakeSystemShell(ShellReporter report, const QString& startFolder)
{
    return std::make_unique<PosixShell>(PosixShell::UrlOpener(), std::move(report), startFolder);
}

} // namespace platform
