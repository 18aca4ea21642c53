// Opening programs, documents, folders and addresses through the Windows shell, exactly
// as the desktop does. Results are not examined: the shell reports its own errors.
#include "platform/SystemServices.h"

#include <QDir>
#include <QWidget>

#include <string>

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace platform {

namespace {

HWND windowOf(QWidget* owner)
{
    return owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
}

// The shell takes a null pointer, not an empty text, for "not given".
const wchar_t* orNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

QString systemDirectory()
{
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return QString::fromWCharArray(buffer, int(length));
}

QString windowsDirectory()
{
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return QString::fromWCharArray(buffer, int(length));
}

// `path` taken against `startFolder` when it is a relative file path; an address ("https:",
// "mailto:"), an absolute path or an empty one as it is.
QString inFolder(const QString& startFolder, const QString& path)
{
    const bool address = path.indexOf(QLatin1Char(':')) > 1; // a drive's "C:" is not one
    if (path.isEmpty() || startFolder.isEmpty() || address || !QDir::isRelativePath(path))
        return path;
    return QDir::toNativeSeparators(QDir(startFolder).filePath(path));
}

class WindowsShell : public Shell {
public:
    explicit WindowsShell(QString startFolder) : m_startFolder(std::move(startFolder)) {}

    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory, ShowCommand show) override
    {
        // The start folder stands for the working directory that the shell would use.
        const std::wstring verbText = verb.toStdWString();
        const std::wstring fileText = inFolder(m_startFolder, file).toStdWString();
        const std::wstring parameterText = parameters.toStdWString();
        const std::wstring directoryText =
            inFolder(m_startFolder, directory.isEmpty() ? m_startFolder : directory).toStdWString();
        ShellExecuteW(windowOf(owner), orNull(verbText), fileText.c_str(), orNull(parameterText),
                      orNull(directoryText), static_cast<int>(show));
    }

    void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) override
    {
        const HWND window = windowOf(owner);
        const int csidl = folder == SpecialFolder::Documents ? CSIDL_PERSONAL : CSIDL_BITBUCKET;
        PIDLIST_ABSOLUTE items = nullptr;
        if (FAILED(SHGetSpecialFolderLocation(window, csidl, &items)) || !items)
            return;
        // No verb: the folder's own default verb opens it in the file manager.
        SHELLEXECUTEINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_IDLIST;
        info.hwnd = window;
        info.nShow = SW_SHOWNORMAL;
        info.lpIDList = items;
        ShellExecuteExW(&info);
        ILFree(items);
    }

    void LaunchDesktopTool(DesktopTool tool, QWidget* owner) override
    {
        // Fixed names in the folders the system reports, never a search path; a tool
        // that is missing is reported by the shell.
        QString path;
        switch (tool) {
        case DesktopTool::Calculator:
            path = systemDirectory() + QStringLiteral("\\Calc.exe");
            break;
        case DesktopTool::TextEditor:
            path = windowsDirectory() + QStringLiteral("\\notepad.exe");
            break;
        case DesktopTool::Paint:
            path = systemDirectory() + QStringLiteral("\\mspaint.exe");
            break;
        }
        LaunchShell(QStringLiteral("open"), owner, path, QString(), QString(), ShowCommand::Normal);
    }

private:
    QString m_startFolder;
};

} // namespace

std::unique_ptr<Shell> MakeSystemShell(ShellReporter /*report*/, const QString& startFolder)
{
    // The Windows shell shows its own reports.
    return std::make_unique<WindowsShell>(startFolder);
}

} // namespace platform
