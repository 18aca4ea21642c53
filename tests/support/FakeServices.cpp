#include "FakeServices.h"

#include "platform/SystemServices.h"

#include <QDir>
#include <QWidget>

void RecordingShell::LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                                 const QString& parameters, const QString& directory,
                                 platform::ShowCommand show)
{
    calls.append({verb, file, parameters, directory, show, QDir::currentPath(), owner != nullptr});
}

void RecordingShell::OpenSpecialFolder(platform::SpecialFolder folder, QWidget*)
{
    folders.append(folder);
}

QString RecordingShell::DesktopToolPath(platform::DesktopTool tool)
{
    switch (tool) {
    case platform::DesktopTool::Calculator:
        return calculator;
    case platform::DesktopTool::TextEditor:
        return textEditor;
    case platform::DesktopTool::Paint:
        return paint;
    }
    return {};
}

namespace {
class RecordingBrowserView : public platform::BrowserView {
public:
    explicit RecordingBrowserView(QWidget* parent) : m_widget(new QWidget(parent)) {}
    QWidget* widget() override { return m_widget; }
    void Navigate(const QUrl& url) override { m_requested = url; }
    QUrl RequestedUrl() const override { return m_requested; }

private:
    QWidget* m_widget;
    QUrl m_requested;
};
} // namespace

std::unique_ptr<platform::BrowserView> RecordingBrowser::CreateView(QWidget* parent)
{
    ++viewsMade;
    return std::make_unique<RecordingBrowserView>(parent);
}

FakeServices::FakeServices()
    : processes(platform::MakeSystemProcesses()), services{shell, *processes, screen, errors,
                                                           browser}
{
}

FakeServices::~FakeServices() = default;
