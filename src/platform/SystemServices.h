// The real services of this operating system.
#pragma once

#include "platform/Services.h"

#include <chrono>
#include <memory>

namespace platform {

// The shell's reports go to `report`; without one they go nowhere. (Windows shows its own
// and needs none.) A program started without a folder of its own works in `startFolder`,
// and a relative name is found there: the program gives its game folder, which stands for
// the working directory the game's programs expect. Empty: the working directory of the
// moment.
std::unique_ptr<Shell> MakeSystemShell(ShellReporter report = {}, const QString& startFolder = {});
std::unique_ptr<Processes> MakeSystemProcesses(ShellReporter report = {},
                                               const QString& startFolder = {});
// The message box that shows the shell's reports where the system has none of its own.
ShellReporter MessageBoxShellReporter();
std::unique_ptr<Screen> MakeSystemScreen();
// Shows the error box: error icon, OK button, captioned with the game title.
std::unique_ptr<ErrorPresenter> MakeSystemErrorPresenter();
// The webcam, the sound player and the music players over the media module, which each
// loads on its first use.
std::unique_ptr<Camera> MakeSystemCamera();
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer();
std::unique_ptr<Music> MakeSystemMusic();
// Ends the media module's thread, if a camera, sound or music started it, once the work
// handed to it has run: at most `within`. False when it is stuck in the sound or camera
// service; the program then ends at once rather than run the media libraries' clean-up,
// which would wait for that thread.
bool EndMedia(std::chrono::milliseconds within);
std::unique_ptr<UserFolders> MakeSystemUserFolders();
// GETs over Qt Network within `limits`, from the HTTP module, which is loaded on the
// first request.
std::unique_ptr<Http> MakeSystemHttp(HttpLimits limits = {});
// The embedded browser over the browser module, which it loads the first time a browser
// control is made.
std::unique_ptr<Browser> MakeSystemBrowser();

// Owns one of each and hands them out as a Services. The shell's reports show in a message
// box; programs start in `startFolder` (see MakeSystemShell).
class SystemServices {
public:
    explicit SystemServices(const QString& startFolder);
    ~SystemServices();
    Services& services() { return m_services; }

private:
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Processes> m_processes;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<ErrorPresenter> m_errors;
    std::unique_ptr<Camera> m_camera;
    std::unique_ptr<SoundPlayer> m_sounds;
    SystemPictureDialog m_pictureDialog;
    std::unique_ptr<UserFolders> m_folders;
    std::unique_ptr<Music> m_music;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<Browser> m_browser;
    Services m_services;
};

} // namespace platform
