// Opening programs, documents, folders and addresses on a free desktop. Nothing here
// waits for what it starts, and nothing reports a failure: a missing target simply
// leaves everything as it was.
#include "platform/posix/PosixShell.h"

#include "platform/SystemServices.h"
#include "platform/posix/Launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <initializer_list>
#include <optional>

namespace platform {

namespace {

QString firstOnPath(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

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

PosixShell::PosixShell(UrlOpener openUrl) : m_openUrl(std::move(openUrl))
{
    if (!m_openUrl)
        m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

void PosixShell::LaunchShell(const QString& /*verb*/, QWidget* /*owner*/, const QString& file,
                             const QString& parameters, const QString& directory,
                             ShowCommand /*show*/)
{
    // The verb is always "open" here, which is what the desktop does with any target;
    // how a started window first appears is up to the window manager.
    // An address is the desktop's to open, also a broken one: read as a file name it
    // could start a program of that name in the game folder.
    if (const std::optional<QUrl> address = addressUrl(file)) {
        m_openUrl(*address);
        return;
    }

    const QString target = posix::ExistingNativePath(file);
    if (target.isEmpty())
        return;

    switch (posix::KindOf(target)) {
    case posix::FileKind::Program:
    case posix::FileKind::WindowsProgram: {
        const auto launch = posix::LaunchFor(target, QProcess::splitCommand(parameters));
        if (!launch)
            return;
        QString workingDir = QDir::currentPath();
        if (!directory.isEmpty()) {
            workingDir = posix::ExistingNativePath(directory);
            if (workingDir.isEmpty())
                return; // Windows refuses a start in a folder that is not there, too
        }
        // Detached: the program is not watched and outlives the front-end.
        QProcess::startDetached(launch->program, launch->arguments, workingDir);
        return;
    }
    case posix::FileKind::Other:
        m_openUrl(QUrl::fromLocalFile(target));
        return;
    }
}

void PosixShell::OpenSpecialFolder(SpecialFolder folder, QWidget* /*owner*/)
{
    switch (folder) {
    case SpecialFolder::Documents: {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QFileInfo(documents).isDir())
            m_openUrl(QUrl::fromLocalFile(documents));
        return;
    }
    case SpecialFolder::RecycleBin: {
        // The trash is a virtual place of the desktop; GIO's file managers know it by
        // this address. Without GIO the freedesktop trash folder is the next best thing.
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (!gio.isEmpty()) {
            QProcess::startDetached(gio, {QStringLiteral("open"), QStringLiteral("trash:///")},
                                    QDir::currentPath());
            return;
        }
        const QString dataHome =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString trashFiles = dataHome + QStringLiteral("/Trash/files");
        if (!dataHome.isEmpty() && QFileInfo(trashFiles).isDir())
            m_openUrl(QUrl::fromLocalFile(trashFiles));
        return;
    }
    }
}

QString PosixShell::DesktopToolPath(DesktopTool tool)
{
    switch (tool) {
    case DesktopTool::Calculator:
        return firstOnPath(
            {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
    case DesktopTool::TextEditor:
        return firstOnPath({"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma",
                            "xed", "leafpad", "featherpad"});
    case DesktopTool::Paint:
        return firstOnPath({"kolourpaint", "pinta", "mtpaint", "drawing", "gimp"});
    }
    return {};
}

std::unique_ptr<Shell> MakeSystemShell()
{
    return std::make_unique<PosixShell>();
}

} // namespace platform
