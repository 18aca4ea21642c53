// The game screen: the game's own menu painted on an old map, the story mail that can
// come before the game, and the run of the game's setup.
#include "tablet/TabletWindow.h"

#include "art/Art.h"

#include "gamefolder/GameDir.h"
#include "gamefolder/GamePaths.h"
#include "kit/Controls.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "settings/Settings.h"
#include "tablet/MailScreen.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QSignalBlocker>

namespace tablet {

using kit::ImageControl;

namespace {
QString gameExecutable()
{
    return QString::fromStdString(gamefolder::GamePath(gamefolder::paths::kGameExe));
}

bool mailSwitchedOff()
{
    return settings::ReadSetting(settings::kMailSwitch) == "1";
}
} // namespace

void TabletWindow::createGameScreen()
{
    Kestrajatek = kit::Place(new QWidget(this), "Kestrajatek", {81, 72, 642, 482});
    Kestrajatek->hide();

    Image2 = new ImageControl(Kestrajatek, QStringLiteral("Image2"), Kestrajatek->rect());
    Image2->SetStoredPicture(art::kGameScreen);
    Button7 = new ImageControl(Kestrajatek, QStringLiteral("Button7"), {424, 112, 122, 57});
    Button4 = new ImageControl(Kestrajatek, QStringLiteral("Button4"), {260, 136, 141, 73});
    Button2 = new ImageControl(Kestrajatek, QStringLiteral("Button2"), {94, 272, 124, 57});
    Button1 = new ImageControl(Kestrajatek, QStringLiteral("Button1"), {370, 300, 135, 57});
    Image18 = new ImageControl(Kestrajatek, QStringLiteral("Image18"), {571, 401, 40, 46});
    Image18->setToolTip(QStringLiteral("ORBmail LIVE"));

    // The mail screen covers the whole game screen, its hot-spots included.
    Tortenet = kit::Place(new MailScreen(Kestrajatek), "Tortenet", {0, 0, 642, 482});
    Tortenet->hide();
    Tortenet->raise();
}

void TabletWindow::connectGameScreen()
{
    kit::ConnectHandler(Button1, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Button1Click);
    kit::ConnectHandler(Button2, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Button2Click);
    kit::ConnectHandler(Button4, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Button4Click);
    kit::ConnectHandler(Button7, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Button7Click);
    kit::ConnectHandler(Image18, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Image18Click);
    // Every change of the box writes the switch, also a tick set by the mail icon.
    kit::ConnectHandler(Tortenet->CheckBox1, &QCheckBox::toggled, this, m_services.errors,
                        &TabletWindow::CheckBox1Click);
    kit::ConnectHandler(Tortenet->Button3, &QPushButton::clicked, this, m_services.errors,
                        &TabletWindow::Button3Click);
}

void TabletWindow::Button2Click()
{
    if (!mailSwitchedOff())
        Tortenet->show();
    else
        launch(gameExecutable());
}

void TabletWindow::Image18Click()
{
    // Ticking the box by code counts as a change of the box, so its handler writes the
    // switch again. It is called here rather than through the signal so that a failed
    // write ends this handler too, and the mail stays closed.
    QCheckBox* box = Tortenet->CheckBox1;
    if (mailSwitchedOff() && !box->isChecked()) {
        {
            const QSignalBlocker quiet(box);
            box->setChecked(true);
        }
        CheckBox1Click();
    }
    Tortenet->show();
}

void TabletWindow::CheckBox1Click()
{
    settings::WriteSetting(settings::kMailSwitch, Tortenet->CheckBox1->isChecked() ? "1" : "0");
}

void TabletWindow::Button3Click()
{
    Tortenet->hide();
    launch(gameExecutable());
}

void TabletWindow::Button4Click()
{
    Q_EMIT graphicsInfoShowRequested();
    RunSetupAndWait();
}

void TabletWindow::RunSetupAndWait()
{
    // The setup is looked for in the working directory, which is the game folder unless
    // a picture dialog has moved it.
    const QString path = QString::fromStdString(gamefolder::WorkingDirectory() +
                                                std::string(gamefolder::paths::kGameExe));
    std::unique_ptr<platform::WatchedProcess> setup =
        m_services.processes.StartWatched(nullptr, path, {QStringLiteral("-setup")});
    if (!setup)
        return;

    // Sleep until the setup ends or the tablet is closed; every window keeps working
    // meanwhile, and a second run started from here waits inside this one.
    if (!setup->hasEnded() && !m_closing) {
        QEventLoop wait;
        connect(setup.get(), &platform::WatchedProcess::ended, &wait, &QEventLoop::quit);
        connect(this, &TabletWindow::closed, &wait, &QEventLoop::quit);
        wait.exec();
    }
    setup.reset();
    Q_EMIT graphicsInfoCloseRequested();
}

void TabletWindow::Button7Click()
{
    Q_EMIT playerSettingsRequested();
}

} // namespace tablet
