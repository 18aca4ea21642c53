// The shell of a free desktop: programs start as processes of their own, everything else
// (addresses, documents, folders) goes to the desktop's default handler.
#pragma once

#include "platform/Shell.h"

#include <QUrl>

#include <functional>

namespace platform {

class PosixShell : public Shell {
public:
    // Hands an address to the desktop; tests pass one that records it instead of
    // opening a browser or a mail program.
    using UrlOpener = std::function<void(const QUrl&)>;

    // Without an opener the desktop's default handler (QDesktopServices) is used.
    explicit PosixShell(UrlOpener openUrl = {});

    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory,
                     ShowCommand show) override;
    void OpenSpecialFolder(SpecialFolder folder, QWidget* owner) override;
    QString DesktopToolPath(DesktopTool tool) override;

private:
    UrlOpener m_openUrl;
};

} // namespace platform
