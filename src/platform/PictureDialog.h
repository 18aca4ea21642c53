// The open-picture dialog: the player picks a picture file, with a preview of it.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

class PictureDialog {
public:
    virtual ~PictureDialog() = default;

    // Runs the dialog modally over `owner` with one filter entry (e.g. "Bitmap picture
    // (bmp)" and "*.bmp"). Returns the full name the player confirmed (a name typed in
    // is returned as typed, even when no such file exists), or nothing on cancel.
    virtual std::optional<QString> OpenPicture(QWidget* owner, const QString& description,
                                               const QString& pattern) = 0;
};

// The system's dialog. Tests give it its next answer instead of showing it: after
// SetNextAnswer the next OpenPicture returns that answer at once, once.
class SystemPictureDialog : public PictureDialog {
public:
    std::optional<QString> OpenPicture(QWidget* owner, const QString& description,
                                       const QString& pattern) override;

    // `answer` empty stands for a cancelled dialog.
    static void SetNextAnswer(std::optional<QString> answer);
};

} // namespace platform
