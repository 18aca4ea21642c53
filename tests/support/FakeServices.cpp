#include "FakeServices.h"

#include "platform/SystemServices.h"

#include <QDir>

#include <stdexcept>

void RecordingShell::LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                                 const QString& parameters, const QString& directory,
                                 platform::ShowCommand show)
{
    calls.append({verb, file, parameters, directory, show, QDir::currentPath(), owner != nullptr});
    if (!launchFailure.isEmpty())
        throw std::runtime_error(launchFailure.toStdString());
}

void RecordingShell::OpenSpecialFolder(platform::SpecialFolder folder, QWidget*)
{
    folders.append(folder);
}

void RecordingShell::LaunchDesktopTool(platform::DesktopTool tool, QWidget*)
{
    tools.append(tool);
}

FakeServices::FakeServices()
    : processes(platform::MakeSystemProcesses(
          [this](QWidget*, const QString& message) { shellReports << message; })),
      services{shell, *processes, screen, errors, camera, sounds, pictureDialog, folders}
{
}

FakeServices::~FakeServices() = default;
