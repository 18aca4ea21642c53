#include "FakeServices.h"

#include "platform/SystemServices.h"

#include <QDir>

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

FakeServices::FakeServices()
    : processes(platform::MakeSystemProcesses()),
      http(platform::MakeSystemHttp(kTestHttpLimits)), services{shell,  *processes, screen,
                                                                errors, *http,      browser}
{
}

FakeServices::~FakeServices() = default;
