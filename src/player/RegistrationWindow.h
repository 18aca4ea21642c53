// The adventurer registration window: the exported portrait and how to send it in.
#pragma once

#include "kit/FormBase.h"
#include "platform/Pictures.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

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
    void Button3Click();

    QLabel* Label1 = nullptr;
    QLabel* Label10 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QFrame* Panel5 = nullptr;
    PictureBox* Image2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button3 = nullptr;
};

} // namespace player
