#include "tablet/TabletWindow.h"

#include "gamefolder/GameTitle.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/FormBase.h"
#include "kit/HandCursor.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "kit/ImageControl.h"
#include "rules/SkinRegion.h"
#include "settings/FrontEndConfig.h"
#include "tablet/HotSpotFocus.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/WebPageScreen.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>

namespace tablet {

using kit::ImageControl;

TabletWindow::TabletWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                           std::string gameDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services), m_config(config),
      m_gameDir(std::move(gameDir))
{
    setObjectName(QStringLiteral("TabletWindow"));
    // The tablet has no caption bar, but a taskbar or window list names it by its title.
    setWindowTitle(
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size())));
    setFont(kit::WindowFont());
    setFixedSize(rules::kSkinWidth, rules::kSkinHeight);
    setMask(SkinMask());
    // Every hot-spot made below shows the hand cursor.
    kit::InstallHandCursor();

    createFrame();
    createGameScreen();
    createDesktop();
    createWebPage();
    connectFrame();
    connectGameScreen();
    connectDesktop();
    setUpKeyboardAndNames();

    for (ImageControl* hotSpot :
         {m_powerButton, m_exitButton, m_startButton, m_graphicsButton, m_playerButton, m_mailIcon})
        kit::SetHandCursor(hotSpot);
    for (const DesktopIcon& icon : desktopIcons())
        kit::SetHandCursor(this->*icon.member);
    m_webPageScreen->SetHandCursor();
    // The address field starts at the game's web site, which the game folder may name.
    m_webPageScreen->SetSiteBase(QString::fromStdString(m_config.siteBase));
}

TabletWindow::~TabletWindow() = default;

void TabletWindow::createFrame()
{
    m_skin = new Skin(this);
    m_skin->installEventFilter(this);
    m_powerButton = new ImageControl(this, QStringLiteral("powerButton"), QRect(741, 292, 44, 43));
}

void TabletWindow::createWebPage()
{
    // The web page screen lies above every desktop icon.
    m_webPageScreen = new WebPageScreen(m_desktop, m_services.browser);
    m_webPageScreen->raise();
    kit::ConnectHandler(m_webPageScreen, &WebPageScreen::searchClicked, this, m_services.errors,
                        &TabletWindow::onSearchClicked);
}

kit::WebPageLink* TabletWindow::WebPage() const
{
    return m_webPageScreen;
}

void TabletWindow::onSearchClicked()
{
    m_webPageScreen->Navigate(m_webPageScreen->Address());
}

void TabletWindow::connectFrame()
{
    kit::ConnectHandler(m_powerButton, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::onPowerClicked);
    kit::ConnectHandler(m_powerButton, &ImageControl::mouseMoved, this, m_services.errors,
                        &TabletWindow::onPowerMouseMoved);
}

void TabletWindow::onPowerClicked()
{
    if (!m_webPageScreen->isHidden())
        m_webPageScreen->hide();
    else if (!m_mailScreen->isHidden())
        m_mailScreen->hide();
    else if (!m_desktop->isHidden())
        close();
    else
        m_desktop->show();
}

QString TabletWindow::PowerHint() const
{
    const bool f = !m_desktop->isHidden(), k = !m_gameScreen->isHidden();
    const bool t = !m_mailScreen->isHidden(), w = !m_webPageScreen->isHidden();
    if (t)
        return QStringLiteral("Back to the Main menu");
    if (!f && !k)
        return QStringLiteral("Turn on Tablet");
    if ((k && !f) || w)
        return QStringLiteral("Back to the Desktop");
    return QStringLiteral("Turn off Tablet");
}

void TabletWindow::onPowerMouseMoved()
{
    m_powerButton->setToolTip(PowerHint());
}

void TabletWindow::onGameClicked()
{
    m_desktop->hide();
    m_gameScreen->show();
}

void TabletWindow::onDesktopMouseMoved()
{
    m_hoverCaption->hide();
}

void TabletWindow::ShowHoverCaption(const QString& text)
{
    m_hoverCaption->setText(text);
    m_hoverCaption->resize(m_hoverCaption->sizeHint().width(), 19); // as wide as its text, 19 high
    m_hoverCaption->show();
}

void TabletWindow::showEvent(QShowEvent* event)
{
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
    event->accept();
    Q_EMIT closed();
}

} // namespace tablet
