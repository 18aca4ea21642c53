// Recording stand-ins for the services whose real form would leave the machine
// (starting a calculator, opening a mail program, showing a modal error box).
#pragma once

#include "FakeBrowser.h"
#include "FakeCamera.h"
#include "platform/Services.h"

#include <QDir>
#include <QList>
#include <QSize>
#include <QStringList>

#include <memory>

struct ShellCall {
    QString verb;
    QString file;
    QString parameters;
    QString directory;
    platform::ShowCommand show;
    bool hasOwner;
};

class RecordingShell : public platform::Shell {
public:
    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory,
                     platform::ShowCommand show) override;
    void OpenSpecialFolder(platform::SpecialFolder folder, QWidget* owner) override;
    void LaunchDesktopTool(platform::DesktopTool tool, QWidget* owner) override;

    QList<ShellCall> calls;
    QList<platform::SpecialFolder> folders;
    QList<platform::DesktopTool> tools;
    // When set, a launch is recorded and then fails with this message.
    QString launchFailure;
};

class FixedScreen : public platform::Screen {
public:
    QSize PrimarySize() const override { return size; }
    QSize size{1920, 1080};
};

class RecordingErrors : public platform::ErrorPresenter {
public:
    void ShowError(const QString& message) override { messages << message; }
    QStringList messages;
};

// A Documents folder the test chooses (a folder of its own temporary directory).
class FixedFolders : public platform::UserFolders {
public:
    QString Documents() override { return documents; }
    QString documents;
};

// A player that plays nothing and records what it was asked, for the order of the steps
// around the music; the real player is tested on a real file.
class RecordingMusicPlayer : public platform::MusicPlayer {
public:
    explicit RecordingMusicPlayer(QStringList& log) : m_log(log) {}
    void SetFileName(const QString& path) override;
    QString FileName() const override { return m_fileName; }
    void Open() override;
    void Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override { return m_playing; }
    qint64 Position() const override { return 0; }
    qint64 Length() const override { return 0; }
    QString LastError() const override { return {}; }

    // When set, Open throws it as the media system's description.
    QString openFailure;

private:
    QStringList& m_log;
    QString m_fileName;
    bool m_open = false;
    bool m_playing = false;
};

class RecordingMusic : public platform::Music {
public:
    std::unique_ptr<platform::MusicPlayer> NewPlayer() override;
    // Every call of every player made, in order: "new", "file <path>", "Open", "Play", ...
    QStringList log;
    // The players made so far (owned by whoever asked for them).
    QList<RecordingMusicPlayer*> players;
    QString openFailure; // handed to each new player
};

// Time-outs of the counter request in tests: short, so a server that never answers
// costs little, yet far longer than an answer from this machine takes.
inline constexpr platform::HttpLimits kTestHttpLimits{std::chrono::milliseconds(1500),
                                                      std::chrono::milliseconds(1500), 4096};

// A bundle of fakes wired into a Services, with the real process service and the real
// HTTP client (a stand-in process and a server on 127.0.0.1 are real parts a test can
// run). The process service starts programs in `startFolder`, as the program's starts them
// in its game folder: by default the working directory when the bundle is made, which is
// the test's GameFolder.
struct FakeServices {
    // With `systemShell`, the shell is this system's own, its reports in shellReports, in
    // place of the recording one (which then records nothing).
    explicit FakeServices(const QString& startFolder = QDir::currentPath(),
                          bool systemShell = false);
    ~FakeServices();
    RecordingShell shell;
    FixedScreen screen;
    RecordingErrors errors;
    // What the real process service's (and the system shell's) reports said.
    QStringList shellReports;
    FakeCamera camera;
    RecordingSounds sounds;
    // The real dialog; tests give it its answer with SystemPictureDialog::SetNextAnswer.
    platform::SystemPictureDialog pictureDialog;
    FixedFolders folders;
    RecordingMusic music;
    RecordingBrowser browser;
    std::unique_ptr<platform::Shell> systemShell;
    std::unique_ptr<platform::Processes> processes;
    std::unique_ptr<platform::Http> http;
    platform::Services services;
};
