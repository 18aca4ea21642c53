/*
 * Asks for the game folder in two separate modal steps: a message box that yields whether to go
 * on, then a chooser that yields one path or nothing. The chooser runs in existing-file mode, and
 * its accept override lets a single folder through as well. Each dialog lives only for its call.
 */
#include "platform/FolderDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Lists folders and files. Its button takes what is chosen, a file or a folder;
// double-clicking a folder opens it.
class FileOrFolderChooser : public QFileDialog {
public:
    FileOrFolderChooser(const QString& title, const QString& start)
        : QFileDialog(nullptr, title, start)
    {
        setObjectName(QStringLiteral("gameFolderChooser"));
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        setLabelText(QFileDialog::Accept, QStringLiteral("Choose"));
    }

    void accept() override
    {
        // A chosen folder is taken as it is; Qt's chooser of files would open it.
        const QStringList chosen = selectedFiles();
        // For a single folder, QDialog::accept ends the dialog as accepted and bypasses
        // QFileDialog's own step; anything else still gets that class's checks.
        if (chosen.size() == 1 && QFileInfo(chosen.first()).isDir()) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

class SystemFolderDialog : public FolderDialog {
public:
    bool OfferToChoose(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, title, text);
        box.setObjectName(QStringLiteral("gameFolderQuestion"));
        QPushButton* choose =
            box.addButton(QStringLiteral("Choose the game folder\u2026"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
        box.setDefaultButton(choose);
        box.exec();
        // Escape or the close box does not click this button, so either counts as quitting.
        return box.clickedButton() == choose;
    }

    std::optional<QString> ChooseFolder(const QString& title, const QString& start) override
    {
        FileOrFolderChooser chooser(title, start);
        if (chooser.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList chosen = chooser.selectedFiles();
        // The list is tested before its first entry, since first() needs a non-empty list; an
        // empty path counts as a cancel too.
        if (chosen.isEmpty() || chosen.first().isEmpty())
            return std::nullopt;
        return chosen.first();
    }
};

} // namespace

std::unique_ptr<FolderDialog> MakeSystemFolderDialog()
{
    return std::make_unique<SystemFolderDialog>();
}

} // namespace platform
