// The shell of a free desktop: programs start as processes of their own, everything else
// (addresses, documents, folders) goes to the desktop's default handler.
#pragma once

#include "platform/Shell.h"

#include <QUrl>

#include <functional>

namespace platform {

class PosixShell : public Shell {
public:
    // Hands an address to the desktop; false when nothing there takes it. Tests pass one
    // that records it instead of opening a browser or a mail program.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // Without an opener the desktop's default handler (QDesktopServices) is used; without
    // a reporter, reports go nowhere. Programs start in `startFolder` unless given another,
    // and relative names are found there; empty: the working directory of the moment.
    explicit PosixShell(UrlOpener openUrl = {}, ShellReporter report = {},
                        QString startFolder = {});

    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory,
                     ShowCommand show) override;
    void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) override;
    void LaunchDesktopTool(DesktopTool tool, QWidget* owner) override;

    // The names looked for on the search path for a tool, best known first.
    static QStringList DesktopToolNames(DesktopTool tool);

private:
    void open(const QUrl& url, const QString& shown, QWidget* owner);
    void openRecycleBin(QWidget* owner);
    void report(QWidget* owner, const QString& message);

    UrlOpener m_openUrl;
    ShellReporter m_report;
    QString m_startFolder;
};

} // namespace platform
