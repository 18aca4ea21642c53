// The game folder asked of the player: a small window that says what the program needs,
// and a chooser in which the player points at the folder or at a file in it.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

class FolderDialog {
public:
    virtual ~FolderDialog() = default;

    // Shows `text` in a small window captioned `title`, with a button that goes on to
    // the chooser and one that quits. True when the player goes on.
    virtual bool OfferToChoose(const QString& title, const QString& text) = 0;

    // Runs the chooser modally with `title`, showing `start` first. It lists files as well
    // as folders, and the player may choose either. Returns what the player chose, or
    // nothing on cancel.
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& start) = 0;
};

// The program's own window and Qt's own chooser: a desktop's chooser of folders lists no
// files, and one of files takes no folder.
std::unique_ptr<FolderDialog> MakeSystemFolderDialog();

} // namespace platform
