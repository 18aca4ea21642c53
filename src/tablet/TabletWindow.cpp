#include "tablet/TabletWindow.h"

#include "gamefolder/GameTitle.h"
#include "kit/Fonts.h"
#include "kit/FormBase.h"
#include "kit/HandCursor.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "kit/ImageControl.h"
#include "rules/SkinRegion.h"
#include "settings/FrontEndConfig.h"
#include "tablet/Desktop.h"
#include "tablet/GameScreen.h"
#include "tablet/HotSpotFocus.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/WebPageScreen.h"

#include <QCloseEvent>
#include <QIcon>

namespace tablet {

using kit::ImageControl;

TabletWindow::TabletWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                           std::string gameDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services)
{
    setObjectName(QStringLiteral("TabletWindow"));
    // The tablet has no caption bar, but a taskbar or window list names it by its title.
    setWindowTitle(
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size())));
    setFont(kit::WindowFont());
    setFixedSize(rules::kSkinWidth, rules::kSkinHeight);
    setMask(SkinMask());
    // Every hot-spot made from here on shows the hand cursor.
    kit::InstallHandCursor();

    m_skin = new Skin(this);
    m_skin->installEventFilter(this);
    m_powerButton = new ImageControl(this, QStringLiteral("powerButton"), QRect(741, 292, 44, 43));
    kit::SetHandCursor(m_powerButton);
    createScreens(config, gameDir);
    connectHandlers();
    setUpKeyboardAndNames();
}

TabletWindow::~TabletWindow() = default;

void TabletWindow::createScreens(const gamefolder::FrontEndConfig& config,
                                 const std::string& gameDir)
{
    // Each later screen lies above the earlier ones: the desktop covers the game screen.
    m_gameScreen = new GameScreen(
        this,
        {.shell = m_services.shell, .processes = m_services.processes, .errors = m_services.errors},
        gameDir);
    m_desktop = new Desktop(
        this, {.shell = m_services.shell, .errors = m_services.errors, .music = m_services.music},
        config, gameDir);
    // The web page screen lies above every desktop icon and the hover caption.
    m_webPageScreen = new WebPageScreen(m_desktop, m_services.browser);
    m_webPageScreen->raise();
    m_webPageScreen->SetHandCursor();
    // The address field starts at the game's web site, which the game folder may name.
    m_webPageScreen->SetSiteBase(QString::fromStdString(config.siteBase));
}

void TabletWindow::connectHandlers()
{
    auto& errors = m_services.errors;
    kit::ConnectHandler(m_powerButton, &ImageControl::clicked, this, errors,
                        &TabletWindow::onPowerClicked);
    kit::ConnectHandler(m_powerButton, &ImageControl::mouseMoved, this, errors,
                        &TabletWindow::onPowerMouseMoved);
    kit::ConnectHandler(m_gameScreen, &GameScreen::exitClicked, this, errors,
                        &TabletWindow::onPowerClicked);
    kit::ConnectHandler(m_desktop, &Desktop::gameIconClicked, this, errors,
                        &TabletWindow::onGameIconClicked);
    kit::ConnectHandler(m_webPageScreen, &WebPageScreen::searchClicked, this, errors,
                        &TabletWindow::onSearchClicked);

    // What the screens ask of other windows, the tablet asks.
    connect(m_gameScreen, &GameScreen::graphicsInfoShowRequested, this,
            &TabletWindow::graphicsInfoShowRequested);
    connect(m_gameScreen, &GameScreen::graphicsInfoCloseRequested, this,
            &TabletWindow::graphicsInfoCloseRequested);
    connect(m_gameScreen, &GameScreen::playerSettingsRequested, this,
            &TabletWindow::playerSettingsRequested);
    connect(m_desktop, &Desktop::passwordWindowRequested, this,
            &TabletWindow::passwordWindowRequested);
    connect(m_desktop, &Desktop::readMeRequested, this, &TabletWindow::readMeRequested);
}

TabletWindow::ScreenState TabletWindow::State() const
{
    // In the order the power button asks. The mail and the web page screen are never shown
    // together: each covers the controls that lead to the other.
    if (!m_webPageScreen->isHidden())
        return ScreenState::WebPage;
    if (!m_gameScreen->Mail()->isHidden())
        return ScreenState::Mail;
    if (!m_desktop->isHidden())
        return ScreenState::Desktop;
    if (!m_gameScreen->isHidden())
        return ScreenState::GameScreen;
    return ScreenState::Off;
}

kit::WebPageLink* TabletWindow::WebPage() const
{
    return m_webPageScreen;
}

platform::MusicPlayer* TabletWindow::Music() const
{
    return m_desktop->Music();
}

void TabletWindow::onPowerClicked()
{
    switch (State()) {
    case ScreenState::WebPage:
        m_webPageScreen->hide();
        break;
    case ScreenState::Mail:
        m_gameScreen->Mail()->hide();
        break;
    case ScreenState::Desktop:
        close();
        break;
    case ScreenState::GameScreen: // the desktop comes over it
    case ScreenState::Off:
        m_desktop->show();
        break;
    }
}

QString TabletWindow::PowerHint() const
{
    switch (State()) {
    case ScreenState::Off:
        return QStringLiteral("Turn on Tablet");
    case ScreenState::Desktop:
        return QStringLiteral("Turn off Tablet");
    case ScreenState::GameScreen:
    case ScreenState::WebPage:
        return QStringLiteral("Back to the Desktop");
    case ScreenState::Mail:
        return QStringLiteral("Back to the Main menu");
    }
    return {};
}

void TabletWindow::onPowerMouseMoved()
{
    m_powerButton->setToolTip(PowerHint());
}

void TabletWindow::onGameIconClicked()
{
    m_desktop->hide();
    m_gameScreen->show();
}

void TabletWindow::onSearchClicked()
{
    m_webPageScreen->Navigate(m_webPageScreen->Address());
}

void TabletWindow::showEvent(QShowEvent* event)
{
    Q_EMIT aboutToShow();
    // Centred on the desktop the first time, then wherever the player leaves it. The
    // window has no frame, so its outer size is its own.
    if (!m_placed) {
        m_placed = true;
        if (!testAttribute(Qt::WA_Moved))
            move(kit::FormBase::CentredOnDesktop(size()));
    }
    QWidget::showEvent(event);
}

bool TabletWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_skin && event->type() == QEvent::Paint) {
        m_skin->removeEventFilter(this);
        // After this paint, and the frame it makes, have gone out.
        QMetaObject::invokeMethod(this, &TabletWindow::giveIcon, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TabletWindow::giveIcon()
{
    setWindowIcon(kit::HeroineIcon({32, 64, 128}));
    Q_EMIT firstFrameDrawn();
}

void TabletWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    m_gameScreen->EndWaits(); // a setup's wait ends with the program
    event->accept();
    Q_EMIT closed();
}

} // namespace tablet
