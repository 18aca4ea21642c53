// The desktop's folder dialog: the player points at a folder.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

class FolderDialog {
public:
    virtual ~FolderDialog() = default;

    // Runs the dialog modally with `title`, showing `start` first. Returns the folder the
    // player chose, or nothing on cancel.
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& start) = 0;
};

// The desktop's own dialog where it offers one (through Qt's platform theme or the
// desktop portal), Qt's otherwise.
std::unique_ptr<FolderDialog> MakeSystemFolderDialog();

} // namespace platform
