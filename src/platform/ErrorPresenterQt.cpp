// The application's error box, shown for a failure that ended a handler, and the box in
// which the shell reports what it cannot open. Their messages carry text from outside
// (a server's answer, file names, settings values, the system's own words), so they are
// shown as plain text: as rich text, a message could make the box load any file named in
// an <img> tag, a pipe or /dev/zero among them.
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
        box.setTextFormat(Qt::PlainText);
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
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
}

} // namespace platform
