// The shell of a free desktop: programs start as processes of their own, everything else
// (addresses, documents, folders) goes to the desktop's default handler.
#pragma once

#include "platform/Shell.h"

#include <QUrl>

#include <functional>

namespace platform {

class PosixShell : public Shell {
public:
    // What the desktop's opener answered about an address, as xdg-open's exit status: 0
    // opened; 1 a bad command line; 2 the file is not there; 3 nothing is set up to open
    // it (a program is missing); 4 the program set up for it failed. kNoOpener: this
    // desktop has no opener at all. Anything else: the opener itself failed.
    using OpenerAnswer = std::function<void(int status)>;
    static constexpr int kNoOpener = -1;

    // Hands an address to the desktop and answers, now or once the opener has ended.
    // Tests pass one that records it instead of opening a browser or a mail program.
    using UrlOpener = std::function<void(const QUrl&, const OpenerAnswer&)>;

    // Without an opener the desktop's own (xdg-open, found on the search path) is used,
    // and never waited for: its answer is reported when it comes. Without a reporter,
    // reports go nowhere. Programs start in `startFolder` unless given another, and
    // relative names are found there; empty: the working directory of the moment.
    explicit PosixShell(UrlOpener openUrl = {}, ShellReporter report = {},
                        QString startFolder = {});

    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory,
                     ShowCommand show) override;
    void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) override;
    void LaunchDesktopTool(DesktopTool tool, QWidget* owner) override;

    // The names looked for on the search path for a tool, best known first.
    static QStringList DesktopToolNames(DesktopTool tool);

    // The desktop's own opener: xdg-open, run in a session of its own and not waited for.
    static void OpenWithDesktop(const QUrl& url, const OpenerAnswer& answer);

private:
    void open(const QUrl& url, const QString& shown, QWidget* owner);
    void openRecycleBin(QWidget* owner);
    void report(QWidget* owner, const QString& message);

    UrlOpener m_openUrl;
    ShellReporter m_report;
    QString m_startFolder;
};

} // namespace platform
