#include "platform/FolderDialog.h"

#include <QFileDialog>

namespace platform {

namespace {

class SystemFolderDialog : public FolderDialog {
public:
    std::optional<QString> ChooseFolder(const QString& title, const QString& start) override
    {
        const QString folder =
            QFileDialog::getExistingDirectory(nullptr, title, start, QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    }
};

} // namespace

std::unique_ptr<FolderDialog> MakeSystemFolderDialog()
{
    return std::make_unique<SystemFolderDialog>();
}

} // namespace platform
