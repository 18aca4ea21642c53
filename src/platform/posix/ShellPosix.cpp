// Opening programs, documents, folders and addresses on a free desktop. Nothing here
// waits for what it starts. What cannot be opened leaves everything as it was, and is
// reported to the player as the Windows shell reports it, naming what is missing.
#include "platform/posix/PosixShell.h"

#include "platform/SystemServices.h"
#include "platform/posix/Launch.h"

#include <QCoreApplication>
#include <QDesktopServices>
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

} // namespace

PosixShell::PosixShell(UrlOpener openUrl, ShellReporter report, QString startFolder)
    : m_openUrl(std::move(openUrl)), m_report(std::move(report)),
      m_startFolder(std::move(startFolder))
{
    if (!m_openUrl)
        m_openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void PosixShell::report(QWidget* owner, const QString& message)
{
    if (m_report)
        m_report(owner, message);
}

void PosixShell::open(const QUrl& url, const QString& shown, QWidget* owner)
{
    if (!m_openUrl(url))
        report(owner,
               QStringLiteral("No program on this desktop is set up to open \"%1\".").arg(shown));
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
        // Detached: the program is not watched and outlives the front-end.
        if (!QProcess::startDetached(launch->program, launch->arguments, workingDir))
            report(owner, QStringLiteral("\"%1\" could not be started.")
                              .arg(QDir::toNativeSeparators(target)));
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
        // A desktop without the folder gets its home folder instead, and is told why.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
            open(QUrl::fromLocalFile(documents), QDir::toNativeSeparators(documents), owner);
            return;
        }
        const QString home = QDir::homePath();
        open(QUrl::fromLocalFile(home), QDir::toNativeSeparators(home), owner);
        report(owner,
               documents.isEmpty()
                   ? QStringLiteral("This desktop names no Documents folder. Your home folder "
                                    "\"%1\" is opened instead.")
                         .arg(QDir::toNativeSeparators(home))
                   : QStringLiteral("The Documents folder \"%1\" does not exist. Your home "
                                    "folder \"%2\" is opened instead.")
                         .arg(QDir::toNativeSeparators(documents), QDir::toNativeSeparators(home)));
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
        if (haveFolder && openUrl(QUrl::fromLocalFile(trashFiles)))
            return;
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
        // The very program found is started, in the start folder as a shell would.
        if (!QProcess::startDetached(found, {}, posix::StartFolderOr(m_startFolder)))
            report(owner, QStringLiteral("\"%1\" could not be started.").arg(found));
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
