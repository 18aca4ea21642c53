// The application's error box, shown for a failure that ended a handler, and the box in
// which the shell reports what it cannot open.
#include "platform/SystemServices.h"

#include "gamefolder/GameTitle.h"

#include <QMessageBox>
#include <QWidget>

namespace platform {

namespace {

class MessageBoxErrors : public ErrorPresenter {
public:
    void ShowError(const QString& message) override
    {
        QMessageBox box(QMessageBox::Critical,
                        QString::fromUtf8(gamefolder::kGameTitle.data(),
                                          qsizetype(gamefolder::kGameTitle.size())),
                        message, QMessageBox::Ok);
        box.exec();
    }
};

} // namespace

std::unique_ptr<ErrorPresenter> MakeSystemErrorPresenter()
{
    return std::make_unique<MessageBoxErrors>();
}

ShellReporter MessageBoxShellReporter()
{
    return [](QWidget* owner, const QString& message) {
        QMessageBox box(QMessageBox::Warning,
                        QString::fromUtf8(gamefolder::kGameTitle.data(),
                                          qsizetype(gamefolder::kGameTitle.size())),
                        message, QMessageBox::Ok, owner ? owner->window() : nullptr);
        box.exec();
    };
}

} // namespace platform
