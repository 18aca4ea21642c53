// Recording stand-ins for the services whose real form would leave the machine
// (starting a calculator, opening a mail program, showing a modal error box).
#pragma once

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

// Browser controls that are plain widgets and remember where they were sent, for tests
// of the windows; the real browser has tests of its own.
class RecordingBrowser : public platform::Browser {
public:
    std::unique_ptr<platform::BrowserView> CreateView(QWidget* parent) override;
    int viewsMade = 0;
};

// A bundle of fakes wired into a Services, with the real process service by default
// (a stand-in process is a real part a test can run).
struct FakeServices {
    FakeServices();
    ~FakeServices();
    RecordingShell shell;
    FixedScreen screen;
    RecordingErrors errors;
    RecordingBrowser browser;
    std::unique_ptr<platform::Processes> processes;
    platform::Services services;
};
