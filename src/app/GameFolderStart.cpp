/*
 * Settles which folder a start works on, and tells the player in words why a folder is refused.
 * GameFolderProblem is the shared test: the command line's folder, the working directory, the
 * remembered folder and the dialog's choice all go through it, and an empty answer means the
 * folder will do. SettleGameFolder takes the command line's folder or hands over to
 * FindGameFolder, then resolves links in the result. RepeatLastCopiesAhead runs earlier, in main,
 * and checks the working directory straight against the list of missing files.
 */
#include "app/GameFolderStart.h"

#include "app/GameFolderPreparation.h"
#include "gamefolder/GameDir.h"
#include "gamefolder/GameFolderCheck.h"
#include "gamefolder/GameTitle.h"
#include "platform/ErrorPresenter.h"
#include "platform/FolderDialog.h"
#include "platform/RememberedGameFolder.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace app {

namespace {

QStringList names(const std::vector<std::string>& files)
{
    QStringList names;
    for (const std::string& name : files)
        names << QString::fromStdString(name);
    return names;
}

QString dialogTitle()
{
    const QString title =
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size()));
    return QStringLiteral("Choose the game folder of %1 (it holds %2)")
        .arg(title, names(gamefolder::RequiredGameFiles()).join(QStringLiteral(", ")));
}

// An empty path means there is no folder, as when none is remembered, and is turned down without a
// look at the disk.
bool holdsGame(const QString& folder)
{
    return !folder.isEmpty() && GameFolderProblem(folder).isEmpty();
}

} // namespace

QString GameFolderProblem(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder \"%1\" does not exist.").arg(shown);
    const QStringList missing = names(gamefolder::MissingGameFiles(folder.toStdString()));
    if (missing.isEmpty())
        return {};
    // All three texts go in with one arg call, so a folder name that itself contains %2 is shown
    // as it stands. One missing file reads "A is missing", two read "A, B are missing".
    return QStringLiteral("The folder \"%1\" does not hold the game: %2 %3 missing.")
        .arg(shown, missing.join(QStringLiteral(", ")),
             missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

std::optional<QString> FindGameFolder(const QString& workingDirectory,
                                      platform::FolderDialog& dialog,
                                      platform::ErrorPresenter& messages,
                                      const platform::RememberedGameFolder& remembered)
{
    if (holdsGame(workingDirectory))
        return workingDirectory;

    const QString earlier = remembered.Read();
    if (holdsGame(earlier))
        return earlier;
    // Only a folder that was remembered and no longer serves is reported; with none remembered the
    // dialog comes up straight away.
    if (!earlier.isEmpty())
        messages.ShowError(
            QStringLiteral("The game folder remembered from an earlier start cannot be used. %1")
                .arg(GameFolderProblem(earlier)));

    QString start = earlier.isEmpty() ? QDir::homePath() : earlier;
    for (;;) {
        const std::optional<QString> chosen = dialog.ChooseFolder(dialogTitle(), start);
        if (!chosen)
            return std::nullopt;
        // Tidied before it is judged, so the same text is tested, stored and returned:
        // "/games//crypt/" becomes "/games/crypt".
        const QString folder = QDir::cleanPath(*chosen);
        const QString problem = GameFolderProblem(folder);
        if (problem.isEmpty()) {
            // A failed write costs only the remembering: the folder still serves this start.
            if (!remembered.Write(folder))
                std::fprintf(stderr, "The game folder cannot be remembered in %s.\n",
                             qPrintable(QDir::toNativeSeparators(remembered.file())));
            return folder;
        }
        messages.ShowError(problem);
        start = folder;
    }
}

void RepeatLastCopiesAhead(int argc, GameFolderPreparation& preparation)
{
    // An argument may name another folder: the start settles that first.
    if (argc > 1)
        return;
    try {
        const std::string folder = gamefolder::WorkingDirectory();
        if (folder.empty() || folder == "." || !gamefolder::MissingGameFiles(folder).empty())
            return;
        preparation.RepeatLastCopies(folder);
    } catch (...) {
        // The start makes its copies when it knows the screen.
    }
}

std::variant<std::string, int> SettleGameFolder(const CommandLine& commandLine)
{
    QString folder;
    if (!commandLine.gameFolder.isEmpty()) {
        folder = QDir(commandLine.gameFolder).absolutePath();
        if (const QString problem = GameFolderProblem(folder); !problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            // Status 2 is for a refused command line folder; a cancelled dialog below gives 1.
            return 2;
        }
    } else {
        const auto dialog = platform::MakeSystemFolderDialog();
        const auto errors = platform::MakeSystemErrorPresenter();
        const std::optional<QString> found =
            FindGameFolder(QString::fromStdString(gamefolder::WorkingDirectory()), *dialog, *errors,
                           platform::RememberedGameFolder());
        if (!found)
            return 1;
        folder = *found;
    }
    // Named as the system names the folder once in it (as the working directory of a start
    // there reads), so that a folder reached through a link is the same GameDir as the
    // folder itself.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty when the path cannot be resolved, for instance when the folder
    // has gone since it was checked; the unresolved path is then returned.
    return QDir::toNativeSeparators(canonical.isEmpty() ? folder : canonical).toStdString();
}

} // namespace app
