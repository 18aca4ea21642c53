#include "tablet/TabletWindow.h"

#include "gamefolder/GameDir.h"
#include "gamefolder/GameTitle.h"
#include "gamefolder/StartupCopies.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/FormBase.h"
#include "kit/HandCursor.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "kit/ImageControl.h"
#include "settings/FrontEndConfig.h"
#include "tablet/DisplayVariant.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/SkinRegion.h"
#include "tablet/WebPageScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace tablet {

using kit::ImageControl;

TabletWindow::TabletWindow(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services)
{
    setObjectName(QStringLiteral("TabletWindow"));
    // The tablet has no caption bar, but a taskbar or window list names it by its title.
    setWindowTitle(
        QString::fromUtf8(gamefolder::kGameTitle.data(), qsizetype(gamefolder::kGameTitle.size())));
    setWindowIcon(kit::HeroineIcon({32, 64, 128}));
    setFont(kit::WindowFont());
    setFixedSize(kSkinWidth, kSkinHeight);
    setMask(SkinMask());

    createFrame();
    createGameScreen();
    createDesktop();
    createWebPage();
    connectFrame();
    connectGameScreen();
    connectDesktop();
}

TabletWindow::~TabletWindow()
{
    gamefolder::FinishStartupCopies(); // they may still be writing into the game folder
}

void TabletWindow::createFrame()
{
    CoolForm1 = new Skin(this);
    Image1 = new ImageControl(this, QStringLiteral("Image1"), QRect(741, 292, 44, 43));
}

void TabletWindow::createWebPage()
{
    // The web page screen lies above every desktop icon.
    Webpage = new WebPageScreen(Fomenu, m_services.browser);
    Image20 = Webpage->Image20;
    Webpage->raise();
    kit::ConnectHandler(Image20, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Image20Click);
}

void TabletWindow::Image20Click()
{
    Webpage->Navigate(Webpage->Edit7->text());
}

void TabletWindow::connectFrame()
{
    kit::ConnectHandler(Image1, &ImageControl::clicked, this, m_services.errors,
                        &TabletWindow::Button1Click);
    kit::ConnectHandler(Image1, &ImageControl::mouseMoved, this, m_services.errors,
                        &TabletWindow::Image1MouseMove);
}

void TabletWindow::FormCreate()
{
    // The game's files first: they are copied while everything else is built, and the
    // tablet waits for them before it shows.
    gamefolder::CaptureGameDir();
    const QSize screen = m_services.screen.PrimarySize();
    StartPreparingGameFolder(screen.width(), screen.height());

    kit::InstallHandCursor();
    for (QWidget* hotSpot : std::initializer_list<QWidget*>{
             Button1, Button2, Button4, Button7, Image1,  Image4,  Image5,
             Image6,  Image7,  Image8,  Image9,  Image10, Image11, Image12,
             Image13, Image14, Image15, Image16, Image18, Image20, Image21})
        kit::SetHandCursor(hotSpot);

    // The address field starts at the game's web site, which the game folder may name.
    Webpage->SetSiteBase(QString::fromStdString(
        gamefolder::LoadFrontEndConfig(QCoreApplication::applicationDirPath().toStdString())
            .siteBase));
}

void TabletWindow::Button1Click()
{
    if (!Webpage->isHidden())
        Webpage->hide();
    else if (!Tortenet->isHidden())
        Tortenet->hide();
    else if (!Fomenu->isHidden())
        close();
    else
        Fomenu->show();
}

void TabletWindow::Image1MouseMove()
{
    const bool f = !Fomenu->isHidden(), k = !Kestrajatek->isHidden();
    const bool t = !Tortenet->isHidden(), w = !Webpage->isHidden();
    QString hint;
    if (t)
        hint = QStringLiteral("Back to the Main menu");
    else if (!f && !k)
        hint = QStringLiteral("Turn on Tablet");
    else if ((k && !f) || w)
        hint = QStringLiteral("Back to the Desktop");
    else
        hint = QStringLiteral("Turn off Tablet");
    Image1->setToolTip(hint);
}

void TabletWindow::Image11Click()
{
    Fomenu->hide();
    Kestrajatek->show();
}

void TabletWindow::Image3MouseMove()
{
    Label1->hide();
}

void TabletWindow::ShowHoverCaption(const QString& text)
{
    Label1->setText(text);
    Label1->resize(Label1->sizeHint().width(), 19); // as wide as its text, 19 high
    Label1->show();
}

void TabletWindow::showEvent(QShowEvent* event)
{
    gamefolder::FinishStartupCopies(); // the game's files are in place before the tablet shows
    // Centred on the desktop the first time, then wherever the player leaves it. The
    // window has no frame, so its outer size is its own.
    if (!m_placed) {
        m_placed = true;
        if (!testAttribute(Qt::WA_Moved))
            move(kit::FormBase::CentredOnDesktop(size()));
    }
    QWidget::showEvent(event);
}

void TabletWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    event->accept();
    Q_EMIT closed();
}

} // namespace tablet
