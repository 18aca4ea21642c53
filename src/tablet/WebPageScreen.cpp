// Builds the web page screen: every control at its fixed place over the portal picture,
// in bold Tahoma. Numbers and counter texts come from outside (the settings file, the
// web site), so every label shows plain text only.
#include "tablet/WebPageScreen.h"

#include "art/Art.h"

#include "gamefolder/GamePaths.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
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

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                  const QColor& colour = Qt::black)
{
    auto* label = Place(new QLabel(parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(kit::Tahoma(TextHeight, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
    return label;
}

} // namespace

WebPageScreen::WebPageScreen(QWidget* parent, platform::Browser& browser)
    : QWidget(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("Webpage"));
    setGeometry(0, 0, 642, 482);
    setFont(kit::Tahoma(TextHeight));
    hide();

    // Created in this order, so later controls lie above earlier ones.
    Image19 =
        Place(new kit::StoredPictureLabel(this, art::kWebPage), "Image19", QRect(0, 0, 642, 482));
    Image19->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // White behind the picture too: the screen must hide the desktop even without it.
    QPalette white = Image19->palette();
    white.setColor(QPalette::Window, Qt::white);
    Image19->setPalette(white);
    Image19->setAutoFillBackground(true);

    Bevel6 = MakeBevel(this, "Bevel6", QRect(55, 84, 535, 358));
    Image20 = new kit::ImageControl(this, QStringLiteral("Image20"), QRect(536, 5, 55, 50));
    Image20->setToolTip(QStringLiteral("Keresés"));
    Bevel7 = MakeBevel(this, "Bevel7", QRect(55, 440, 535, 37));
    Label8 = MakeLabel(this, "Label8", QRect(60, 444, 155, 13),
                       QStringLiteral("Congratulation! You are the"));
    Label9 = MakeLabel(this, "Label9", QRect(218, 444, 7, 13), QStringLiteral("0"), kMaroon);
    Label10 = MakeLabel(this, "Label10", QRect(225, 444, 226, 13),
                        QStringLiteral("th, who got through the hieroglyph trap."));
    Bevel8 = MakeBevel(this, "Bevel8", QRect(55, 63, 535, 22));
    Label11 = MakeLabel(this, "Label11", QRect(192, 67, 260, 13),
                        QStringLiteral("Identify the hieroglyphs: \"SEKHMET GODDESS\""), kMaroon);
    Label12 = MakeLabel(this, "Label12", QRect(60, 459, 186, 13),
                        QStringLiteral("You became a real ADVENTURER! "));

    Edit7 = Place(new QLineEdit(this), "Edit7", QRect(108, 32, 429, 21));
    Edit7->setFont(kit::Tahoma(TextHeight, true));
    Edit7->setFrame(false);
}

WebPageScreen::~WebPageScreen() = default;

void WebPageScreen::SetSiteBase(const QString& siteBase)
{
    Edit7->setText(QLatin1Char(' ') + siteBase +
                   QString::fromLatin1(gamefolder::web::kAddressFieldStart));
    Edit7->setCursorPosition(0);
}

void WebPageScreen::Navigate(const QString& address)
{
    if (!m_view) {
        m_view = m_browser.CreateView(this);
        QWidget* control = m_view->widget();
        control->setObjectName(QStringLiteral("WebBrowser1"));
        control->setGeometry(kBrowserArea);
        // Clicks give it the keyboard; Tab walks past it.
        control->setFocusPolicy(Qt::ClickFocus);
        control->raise();
        control->show();
        QWidget::setTabOrder(Edit7, control);
    }
    // The text goes as typed; it is read as an address bar reads it, so the leading blank
    // of the field's first text does not make the address unusable.
    m_view->Navigate(QUrl::fromUserInput(address));
}

void WebPageScreen::ShowVisitorNumber(const QString& number)
{
    Label9->setText(number);
    Label9->resize(Label9->fontMetrics().horizontalAdvance(number), Label9->height());
}

void WebPageScreen::FollowVisitorNumber()
{
    Label10->move(Label9->x() + Label9->width() + 1, Label10->y());
}

} // namespace tablet
