// Recording stand-ins for the services whose real form would leave the machine
// (starting a calculator, opening a mail program, showing a modal error box).
#pragma once

#include "FakeBrowser.h"
#include "platform/Services.h"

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
    QString workingDirectory; // the process's working directory at the time of the call
    bool hasOwner;
};

class RecordingShell : public platform::Shell {
public:
    void LaunchShell(const QString& verb, QWidget* owner, const QString& file,
                     const QString& parameters, const QString& directory,
                     platform::ShowCommand show) override;
    void OpenSpecialFolder(platform::SpecialFolder folder, QWidget* owner) override;
    QString DesktopToolPath(platform::DesktopTool tool) override;

    QList<ShellCall> calls;
    QList<platform::SpecialFolder> folders;
    // What DesktopToolPath answers; an empty string stands for "none installed".
    QString calculator = "/usr/bin/calculator";
    QString textEditor = "/usr/bin/text-editor";
    QString paint = "/usr/bin/paint";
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

// Time-outs of the counter request in tests: short, so a server that never answers
// costs little, yet far longer than an answer from this machine takes.
inline constexpr platform::HttpLimits kTestHttpLimits{std::chrono::milliseconds(1500),
                                                      std::chrono::milliseconds(1500), 4096};

// A bundle of fakes wired into a Services, with the real process service and the real
// HTTP client (a stand-in process and a server on 127.0.0.1 are real parts a test can
// run).
struct FakeServices {
    FakeServices();
    ~FakeServices();
    RecordingShell shell;
    FixedScreen screen;
    RecordingErrors errors;
    RecordingBrowser browser;
    std::unique_ptr<platform::Processes> processes;
    std::unique_ptr<platform::Http> http;
    platform::Services services;
};
