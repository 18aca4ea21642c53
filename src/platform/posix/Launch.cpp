#include "platform/posix/Launch.h"

#include "gamefolder/GamePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::posix {

QString ExistingNativePath(const QString& gameStylePath)
{
    if (gameStylePath.isEmpty())
        return {};
    const QByteArray bytes = QFile::encodeName(gameStylePath);
    const std::filesystem::path native =
        gamefolder::NativePath(std::string_view(bytes.constData(), size_t(bytes.size())));
    const QString path = QFile::decodeName(QByteArray::fromStdString(native.native()));
    const QFileInfo info(QDir::current(), path);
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
    if (file.open(QIODevice::ReadOnly) && file.read(2) == "MZ")
        return FileKind::WindowsProgram;
    return info.isExecutable() ? FileKind::Program : FileKind::Other;
}

std::optional<Launch> LaunchFor(const QString& nativePath, const QStringList& arguments)
{
    switch (KindOf(nativePath)) {
    case FileKind::Program:
        return Launch{nativePath, arguments};
    case FileKind::WindowsProgram: {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            return std::nullopt;
        return Launch{wine, QStringList{nativePath} + arguments};
    }
    case FileKind::Other:
        break;
    }
    return std::nullopt;
}

} // namespace platform::posix
