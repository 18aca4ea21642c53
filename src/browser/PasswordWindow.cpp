/*
 * Asks for the browser password and, once it is right, opens the web page screen with the
 * visitor's number. There is no confirm button: each change of the field runs onPasswordChanged,
 * which returns early until the text passes both the digit test and the hash check. A number
 * already in the settings file is used again; otherwise the web counter is read, raised by one and
 * stored. The window reaches the screen only through the kit::WebPageLink it is given, and errors
 * thrown in its handlers go to the error presenter through kit::ConnectHandler.
 */
#include "browser/PasswordWindow.h"

#include "kit/Controls.h"
#include "kit/DesignedStyle.h"
#include "kit/Fonts.h"
#include "kit/Handler.h"
#include "kit/Icons.h"
#include "platform/PasswordHash.h"
#include "rules/StrictInteger.h"
#include "settings/FrontEndConfig.h"
#include "settings/Settings.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace browser {

using kit::Place;

namespace {

constexpr int TextHeight = 11;

// The browser password is eight decimal digits, so no other text needs the slow hash
// check: typing stays instant, and only the eighth digit costs a check.
bool CouldBePassword(const QString& text)
{
    if (text.size() != 8)
        return false;
    // Compared with the plain characters 0 to 9, because QChar::isDigit would also let through the
    // digits of other scripts. "1234567" fails on its length, "1234567a" on its last character.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString FromAddress(const gamefolder::FrontEndConfig& config, std::string_view path)
{
    return QString::fromStdString(gamefolder::WebAddress(config, path));
}

} // namespace

PasswordWindow::PasswordWindow(const Services& services, const gamefolder::FrontEndConfig& config,
                               std::string gameDir, kit::WebPageLink* webPage, QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("WEB Browser - Child protection"), QSize(317, 152)),
      m_services(services), m_config(config), m_gameDir(std::move(gameDir)), m_webPage(webPage)
{
    setObjectName(QStringLiteral("PasswordWindow"));
    setWindowIcon(kit::GlobeIcon({16, 32, 48, 128, 256}));

    auto* required =
        Place(new QLabel(QStringLiteral("A password is required to use the WEB Browser!"), this),
              "passwordRequiredLabel", QRect(8, 8, 267, 13));
    required->setFont(kit::Tahoma(TextHeight, true));
    auto* protection = Place(new QGroupBox(QStringLiteral(" Child protection "), this),
                             "childProtectionGroup", QRect(8, 32, 302, 72));
    protection->setFont(kit::Tahoma(TextHeight));
    auto* prompt = Place(new QLabel(QStringLiteral("Please, type in the password:"), protection),
                         "passwordPromptLabel", QRect(13, 20, 164, 13));
    prompt->setFont(kit::Tahoma(TextHeight, true));
    m_passwordEdit = Place(new QLineEdit(protection), "passwordEdit", QRect(12, 37, 277, 21));
    m_passwordEdit->setFont(kit::Tahoma(TextHeight));
    kit::SetStarPassword(*m_passwordEdit);
    m_passwordEdit->setMaxLength(32767); // as long as an edit can hold
    auto* exitButton =
        Place(new QPushButton(QStringLiteral("Exit"), this), "exitButton", QRect(72, 111, 168, 33));
    exitButton->setFont(kit::Tahoma(TextHeight, true));
    // Neither Enter nor Escape presses it.
    exitButton->setAutoDefault(false);
    exitButton->setDefault(false);

    // Plain text keeps Qt from guessing whether a label holds rich text.
    for (QLabel* label : {required, prompt})
        label->setTextFormat(Qt::PlainText);
    prompt->setBuddy(m_passwordEdit); // names the field for assistive tools
    QWidget::setTabOrder(m_passwordEdit, exitButton);
    // The field has the focus at the first opening; later openings give it back to
    // whichever control had it when the window closed.
    m_passwordEdit->setFocus();

    kit::ConnectHandler(m_passwordEdit, &QLineEdit::textChanged, this, m_services.errors,
                        &PasswordWindow::onPasswordChanged);
    kit::ConnectHandler(exitButton, &QPushButton::clicked, this, m_services.errors,
                        &PasswordWindow::onExitClicked);
}

void PasswordWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape stops here and never reaches FormBase's own key handling; other keys go on to it.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    kit::FormBase::keyPressEvent(event);
}

void PasswordWindow::onExitClicked()
{
    close();
}

void PasswordWindow::onPasswordChanged()
{
    const QString text = m_passwordEdit->text();
    if (!CouldBePassword(text))
        return;
    // The link is null when the tablet could not be made; a right password then does nothing and
    // the window stays open.
    if (!platform::PasswordMatches(text, m_config.browserPasswordHash) || !m_webPage)
        return;

    // A stored number means this game folder has been counted before, so the counter is not asked
    // again and the number stays the same from one opening to the next.
    const std::string stored = settings::ReadSetting(m_gameDir, settings::kVisitorNumber);
    if (!stored.empty()) {
        const QString picture = FromAddress(m_config, gamefolder::web::kHieroglyphPicture);
        m_webPage->ShowVisitorNumber(QString::fromStdString(stored));
        m_webPage->Navigate(picture);
        m_webPage->FollowVisitorNumber();
        m_webPage->ShowScreen();
        m_passwordEdit->setText(QString()); // runs the gate once more, which finds no password
        close();
        return;
    }

    const std::string counter =
        m_services.http.Get(gamefolder::WebAddress(m_config, gamefolder::web::kCounterText));
    // The counter page starts loading before the counter is judged.
    m_webPage->Navigate(FromAddress(m_config, gamefolder::web::kCounterPage));
    const std::int32_t count = rules::StrToInt(counter);
    // 2147483647 is the largest 32-bit value, and adding one to it would be signed overflow. The
    // throw comes before the screen is shown or a number stored, so the window stays open with the
    // password still in the field.
    if (count == std::numeric_limits<std::int32_t>::max())
        throw kit::Error("The visitor counter '" + counter + "' cannot count one more visitor");
    // The counter holds the visitors so far and this one comes next: a counter of 41 makes this
    // visitor 42, and 42 is what later openings read back from the settings.
    const std::string visitor = std::to_string(count + 1);
    m_webPage->ShowVisitorNumber(QString::fromStdString(visitor));
    m_webPage->FollowVisitorNumber();
    m_webPage->ShowScreen();
    m_passwordEdit->setText(QString());
    // Stored only after the counter has been read and the screen shown. A failure before this
    // point leaves the setting empty, so the next right password asks the counter again.
    settings::WriteSetting(m_gameDir, settings::kVisitorNumber, visitor);
    close();
}

} // namespace browser
