// The adventurer registration window: the exported portrait and how to send it in.
#pragma once

#include "kit/FormBase.h"
#include "platform/Pictures.h"

namespace platform {
class ErrorPresenter;
} // namespace platform

namespace player {
class PictureBox;
} // namespace player

namespace player {

class RegistrationWindow : public kit::FormBase {
    Q_OBJECT
public:
    // `contactAddress` is where players send their portrait.
    explicit RegistrationWindow(platform::ErrorPresenter& errors, const QString& contactAddress,
                                QWidget* parent = nullptr);

    // Shows the window modally with `portrait` as its picture (its own copy), or with
    // the picture it already has when `portrait` is empty.
    void ShowRegistration(const platform::Picture& portrait);

private:
    void onExitClicked();

    PictureBox* m_uploadPortrait = nullptr;
};

} // namespace player
