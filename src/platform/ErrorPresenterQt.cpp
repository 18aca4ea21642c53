// The application's error box, shown for a failure that ended a handler.
#include "platform/SystemServices.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace platform {

namespace {

class MessageBoxErrors : public ErrorPresenter {
public:
    void ShowError(const QString& message) override
    {
        // Captioned with the game title, which the application carries as its
        // display name.
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                        QMessageBox::Ok);
        box.exec();
    }
};

} // namespace

std::unique_ptr<ErrorPresenter> MakeSystemErrorPresenter()
{
    return std::make_unique<MessageBoxErrors>();
}

} // namespace platform
