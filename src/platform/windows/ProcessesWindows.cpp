// Starting the game's setup through the Windows shell and learning when it ends. The
// process handle is signalled when the process ends; Qt's event loop waits on it, so the
// wait costs nothing while the setup runs.
#include "platform/Processes.h"

#include "platform/SystemServices.h"

#include <QDir>
#include <QWidget>
#include <QWinEventNotifier>

#include <string>

#include <windows.h>

#include <shellapi.h>

namespace platform {

namespace {

// One argument as the C runtime reads it back from a command line.
QString quoted(const QString& argument)
{
    const bool plain = !argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
                       !argument.contains(QLatin1Char('\t')) &&
                       !argument.contains(QLatin1Char('"'));
    if (plain)
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            out += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            out += QString(backslashes, QLatin1Char('\\'));
        out += c;
        backslashes = 0;
    }
    out += QString(backslashes * 2, QLatin1Char('\\'));
    out += QLatin1Char('"');
    return out;
}

QString commandLine(const QStringList& arguments)
{
    QStringList parts;
    for (const QString& argument : arguments)
        parts << quoted(argument);
    return parts.join(QLatin1Char(' '));
}

class WindowsWatchedProcess : public WatchedProcess {
public:
    // A start that gave no process handle (the shell handed the file to a program that
    // was already running) has nothing to wait for: it counts as ended at once.
    explicit WindowsWatchedProcess(HANDLE process) : m_process(process)
    {
        if (!m_process) {
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
            return;
        }
        m_notifier = new QWinEventNotifier(m_process, this);
        connect(m_notifier, &QWinEventNotifier::activated, this, [this] { finish(); });
    }

    ~WindowsWatchedProcess() override
    {
        // Only our handle goes; the process itself runs on.
        delete m_notifier;
        if (m_process)
            CloseHandle(m_process);
    }

    bool hasEnded() const override { return m_ended; }

private:
    void finish()
    {
        if (m_ended)
            return;
        m_ended = true;
        if (m_notifier)
            m_notifier->setEnabled(false);
        // Last statement: a receiver may destroy this watch in its slot.
        Q_EMIT ended();
    }

    HANDLE m_process = nullptr;
    QWinEventNotifier* m_notifier = nullptr;
    bool m_ended = false;
};

class WindowsProcesses : public Processes {
public:
    explicit WindowsProcesses(QString startFolder) : m_startFolder(std::move(startFolder)) {}

    std::unique_ptr<WatchedProcess> StartWatched(QWidget* owner, const QString& file,
                                                 const QStringList& arguments) override
    {
        // A relative file is found in the start folder, as in a working directory.
        const QString path = !m_startFolder.isEmpty() && QDir::isRelativePath(file)
                                 ? QDir::toNativeSeparators(QDir(m_startFolder).filePath(file))
                                 : file;
        const std::wstring fileText = path.toStdWString();
        const std::wstring parameterText = commandLine(arguments).toStdWString();
        const std::wstring directoryText = m_startFolder.toStdWString();
        // No verb, so the file's default verb applies; the program works in the start
        // folder (ours when there is none).
        SHELLEXECUTEINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.hwnd = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
        info.lpFile = fileText.c_str();
        info.lpParameters = parameterText.empty() ? nullptr : parameterText.c_str();
        info.lpDirectory = directoryText.empty() ? nullptr : directoryText.c_str();
        info.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&info))
            return nullptr;
        return std::make_unique<WindowsWatchedProcess>(info.hProcess);
    }

private:
    QString m_startFolder;
};

} // namespace

std::unique_ptr<Processes> MakeSystemProcesses(ShellReporter /*report*/, const QString& startFolder)
{
    // The shell reports a start that fails itself.
    return std::make_unique<WindowsProcesses>(startFolder);
}

} // namespace platform
