/*
 * Turns a path as the game writes it into an existing file, and that file into the command that
 * runs it. ExistingNativePath gives the absolute path that LaunchFor expects; LaunchFor lets
 * KindOf choose between running the file itself and running it through Wine. Failures come back as
 * an empty string, or as no value with the reason in the problem text.
 */
#include "platform/posix/Launch.h"

#include "gamefolder/GamePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::posix {

QString StartFolderOr(const QString& startFolder)
{
    return startFolder.isEmpty() ? QDir::currentPath() : startFolder;
}

QString ExistingNativePath(const QString& gameStylePath, const QString& startFolder)
{
    if (gameStylePath.isEmpty())
        return {};
    // A relative path is joined to the start folder first, so that its letter case is
    // matched there too.
    QString written = gameStylePath;
    // Only the copy being tested has its backslashes turned, so "\Data\run.exe" counts as
    // absolute. "Data\run.exe" with the start folder "/games/x" becomes "/games/x/Data\run.exe",
    // which NativePath then resolves.
    if (QDir::isRelativePath(QString(gameStylePath).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        written = StartFolderOr(startFolder) + QLatin1Char('/') + gameStylePath;
    const QByteArray bytes = QFile::encodeName(written);
    const std::filesystem::path native =
        gamefolder::NativePath(std::string_view(bytes.constData(), size_t(bytes.size())));
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(native.native())));
    if (!info.exists())
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

FileKind KindOf(const QString& nativePath)
{
    const QFileInfo info(nativePath);
    if (!info.isFile())
        return FileKind::Other;
    // Checked before the execute bit: a game folder copied from a Windows drive often
    // marks every file executable, and a Windows program can only run under Wine.
    QFile file(nativePath);
    // A file that cannot be read, or is shorter than two bytes, falls through to the execute bit.
    if (file.open(QIODevice::ReadOnly) && file.read(2) == "MZ")
        return FileKind::WindowsProgram;
    return info.isExecutable() ? FileKind::Program : FileKind::Other;
}

std::optional<Launch> LaunchFor(const QString& nativePath, const QStringList& arguments,
                                QString* problem)
{
    const auto fail = [&](const QString& report) -> std::optional<Launch> {
        if (problem)
            *problem = report;
        return std::nullopt;
    };
    switch (KindOf(nativePath)) {
    case FileKind::Program:
        return Launch{nativePath, arguments};
    case FileKind::WindowsProgram: {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            return fail(QStringLiteral("\"%1\" is a Windows program. Wine is needed to run it "
                                       "here, and Wine is not installed: install the \"wine\" "
                                       "package of this system.")
                            .arg(QDir::toNativeSeparators(nativePath)));
        // Wine takes the program as its first argument, so "/g/a.exe" with "-w" runs as wine,
        // "/g/a.exe", "-w". The file needs no execute bit of its own.
        return Launch{wine, QStringList{nativePath} + arguments};
    }
    case FileKind::Other:
        break;
    }
    return fail(QStringLiteral("\"%1\" is not a program that can be started.")
                    .arg(QDir::toNativeSeparators(nativePath)));
}

QString NotFoundReport(const QString& gameStylePath, const QString& startFolder)
{
    const QByteArray bytes = QFile::encodeName(gameStylePath);
    const QString written = QFile::decodeName(QByteArray::fromStdString(
        gamefolder::DisplayPath(std::string_view(bytes.constData(), size_t(bytes.size())))));
    // An absolute path stays as it is and a relative one is placed under the start folder, so the
    // player sees where the file was expected. An empty path stays empty; joined, it would name
    // the start folder itself.
    const QString shown =
        gameStylePath.isEmpty()
            ? QString()
            : QDir::cleanPath(QDir(StartFolderOr(startFolder)).absoluteFilePath(written));
    return QStringLiteral("Cannot find \"%1\". Check that the name is right and that the "
                          "file is there.")
        .arg(QDir::toNativeSeparators(shown));
}

} // namespace platform::posix
