/*
 * Records what callers ask of the shell and the music, and builds the bundle that hands these
 * recorders, beside real process and HTTP services, to the code under test. A call is logged
 * before a set failure is thrown, so a failed attempt still shows. The music factory and its
 * players write to one shared log, which keeps the order of steps across players.
 */
#include "FakeServices.h"

#include "platform/SystemServices.h"

#include <QWidget>

#include <stdexcept>

void RecordingShell::LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                                 const QString& parameters, const QString& directory,
                                 platform::ShowCommand show)
{
    calls.append({verb, file, parameters, directory, show, owner != nullptr});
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

void RecordingMusicPlayer::SetFileName(const QString& path)
{
    m_fileName = path;
    m_log << QStringLiteral("file ") + path;
}

void RecordingMusicPlayer::Open()
{
    m_log << QStringLiteral("Open");
    // Both flags drop before the throw, so after a failed Open a following Play does not count as
    // playing.
    m_open = m_playing = false;
    if (!openFailure.isEmpty())
        throw std::runtime_error(openFailure.toStdString());
    m_open = true;
}

void RecordingMusicPlayer::Play()
{
    m_log << QStringLiteral("Play");
    m_playing = m_open;
}

void RecordingMusicPlayer::Stop()
{
    m_log << QStringLiteral("Stop");
    m_playing = false;
}

void RecordingMusicPlayer::Close()
{
    m_log << QStringLiteral("Close");
    m_open = m_playing = false;
}

std::unique_ptr<platform::MusicPlayer> RecordingMusic::NewPlayer()
{
    log << QStringLiteral("new");
    auto player = std::make_unique<RecordingMusicPlayer>(log);
    player->openFailure = openFailure;
    // The list keeps the raw pointer after the caller destroys the player, so use an entry only
    // while its owner lives. The player refers to this object's log and must not use it after this
    // object is gone.
    players << player.get();
    return player;
}

// The report handlers capture this bundle's address. services is declared last because its
// references bind to members that must be constructed first.
FakeServices::FakeServices(const QString& startFolder, bool useSystemShell)
    : systemShell(useSystemShell
                      ? platform::MakeSystemShell(
                            [this](QWidget*, const QString& message) { shellReports << message; },
                            startFolder)
                      : nullptr),
      processes(platform::MakeSystemProcesses(
          [this](QWidget*, const QString& message) { shellReports << message; }, startFolder)),
      http(platform::MakeSystemHttp(kTestHttpLimits)),
      services{systemShell ? *systemShell : static_cast<platform::Shell&>(shell),
               *processes,
               screen,
               errors,
               camera,
               sounds,
               pictureDialog,
               folders,
               music,
               *http,
               browser}
{
}

FakeServices::~FakeServices() = default;
