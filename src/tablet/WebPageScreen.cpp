// Builds the web page screen: every control at its fixed place over the portal picture,
// in bold Tahoma. Numbers and counter texts come from outside (the settings file, the
// web site), so every label shows plain text only.
#include "tablet/WebPageScreen.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "kit/Accessible.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/ImageControl.h"
#include "kit/StoredPictureLabel.h"
#include "settings/FrontEndConfig.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QUrl>

namespace tablet {

using kit::MakeBevel;
using kit::Place;

namespace {

constexpr int TextHeight = 11;
constexpr QRect kBrowserArea(56, 88, 532, 352);
const QColor kMaroon(0x80, 0x00, 0x00);

} // namespace

WebPageScreen::WebPageScreen(QWidget* parent, platform::Browser& browser)
    : QWidget(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("webPageScreen"));
    setGeometry(0, 0, 642, 482);
    setFont(kit::Tahoma(TextHeight));
    hide();
    const QFont bold = kit::Tahoma(TextHeight, true);

    // Created in this order, so later controls lie above earlier ones.
    m_background = Place(new kit::StoredPictureLabel(this, art::kWebPage), "background",
                         QRect(0, 0, 642, 482));
    m_background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // White behind the picture too: the screen must hide the desktop even without it.
    QPalette white = m_background->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_background->setPalette(white);
    m_background->setAutoFillBackground(true);

    m_browserFrame = MakeBevel(this, "browserFrame", QRect(55, 84, 535, 358));
    m_searchButton =
        new kit::ImageControl(this, QStringLiteral("searchButton"), QRect(536, 5, 55, 50));
    m_searchButton->setToolTip(QStringLiteral("Keresés"));
    m_congratulationFrame = MakeBevel(this, "congratulationFrame", QRect(55, 440, 535, 37));
    // The page's texts are black or maroon on its white, whatever the desktop's colours.
    m_congratulationStart =
        kit::MakeLabel(this, "congratulationStart", QRect(60, 444, 155, 13),
                       QStringLiteral("Congratulation! You are the"), bold, Qt::black);
    m_visitorNumber = kit::MakeLabel(this, "visitorNumber", QRect(218, 444, 7, 13),
                                     QStringLiteral("0"), bold, kMaroon);
    m_congratulationEnd =
        kit::MakeLabel(this, "congratulationEnd", QRect(225, 444, 226, 13),
                       QStringLiteral("th, who got through the hieroglyph trap."), bold, Qt::black);
    m_taskFrame = MakeBevel(this, "taskFrame", QRect(55, 63, 535, 22));
    m_taskLine = kit::MakeLabel(this, "taskLine", QRect(192, 67, 260, 13),
                                QStringLiteral("Identify the hieroglyphs: \"SEKHMET GODDESS\""),
                                bold, kMaroon);
    m_adventurerLine =
        kit::MakeLabel(this, "adventurerLine", QRect(60, 459, 186, 13),
                       QStringLiteral("You became a real ADVENTURER! "), bold, Qt::black);

    m_addressField = Place(new QLineEdit(this), "addressField", QRect(108, 32, 429, 21));
    m_addressField->setFont(kit::Tahoma(TextHeight, true));
    m_addressField->setFrame(false);

    // What assistive tools read: the search button by its tooltip, the address field, and
    // the picture behind them.
    m_searchButton->MakeButton(m_searchButton->toolTip());
    m_addressField->setAccessibleName(QStringLiteral("Address"));
    kit::DescribePicture(m_background, QStringLiteral("ORBnet LIVE"),
                         QStringLiteral("The portal's header: a globe and the brand ORBnet "
                                        "LIVE at the top left, a magnifying glass at the top "
                                        "right."));

    connect(m_searchButton, &kit::ImageControl::clicked, this, &WebPageScreen::searchClicked);
}

WebPageScreen::~WebPageScreen() = default;

void WebPageScreen::SetSiteBase(const QString& siteBase)
{
    m_addressField->setText(QLatin1Char(' ') + siteBase +
                            QString::fromLatin1(gamefolder::web::kAddressFieldStart));
    m_addressField->setCursorPosition(0);
}

QString WebPageScreen::Address() const
{
    return m_addressField->text();
}

void WebPageScreen::SetHandCursor()
{
    kit::SetHandCursor(m_searchButton);
}

void WebPageScreen::Navigate(const QString& address)
{
    if (!m_browserView) {
        m_browserView = m_browser.CreateView(this);
        QWidget* control = m_browserView->widget();
        control->setObjectName(QStringLiteral("browserView"));
        control->setGeometry(kBrowserArea);
        // Clicks give it the keyboard; Tab walks past it.
        control->setFocusPolicy(Qt::ClickFocus);
        control->raise();
        control->show();
        QWidget::setTabOrder(m_addressField, control);
    }
    // The text goes as typed; it is read as an address bar reads it, so the leading blank
    // of the field's first text does not make the address unusable.
    m_browserView->Navigate(QUrl::fromUserInput(address));
}

void WebPageScreen::ShowVisitorNumber(const QString& number)
{
    m_visitorNumber->setText(number);
    m_visitorNumber->resize(m_visitorNumber->fontMetrics().horizontalAdvance(number),
                            m_visitorNumber->height());
}

void WebPageScreen::FollowVisitorNumber()
{
    m_congratulationEnd->move(m_visitorNumber->x() + m_visitorNumber->width() + 1,
                              m_congratulationEnd->y());
}

} // namespace tablet
