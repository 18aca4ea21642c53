// The tablet without a mouse, and as assistive tools see it. Every hot-spot is a button
// that Tab reaches and Enter or Space clicks, named by its hover caption, by the word it
// lies over or by its tooltip; the power button's name follows its tooltip. The pictures
// say what they show.
#include "tablet/TabletWindow.h"

#include "kit/Accessible.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "tablet/HotSpotFocus.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/WebPageScreen.h"

namespace tablet {

using kit::ImageControl;

void TabletWindow::setUpKeyboardAndNames()
{
    kit::PresentAsWindow(this);
    m_powerButton->MakeButton([this] { return PowerHint(); });
    for (const DesktopIcon& icon : desktopIcons())
        (this->*icon.member)->MakeButton(QString::fromUtf8(icon.caption));
    m_playerButton->MakeButton(QStringLiteral("Player"));
    m_graphicsButton->MakeButton(QStringLiteral("Graphics"));
    m_startButton->MakeButton(QStringLiteral("Start"));
    m_exitButton->MakeButton(QStringLiteral("Exit"));
    m_mailIcon->MakeButton(m_mailIcon->toolTip());

    kit::DescribePicture(m_skin, QStringLiteral("Tablet"),
                         QStringLiteral("The tablet's frame, with its power button on the right "
                                        "edge. Drag it to move the tablet."));
    kit::DescribePicture(m_desktopBackground, QStringLiteral("Old paper"),
                         QStringLiteral("A sheet of old paper with the desktop's icons painted "
                                        "on it, among rope, spectacles and a compass."));
    kit::DescribePicture(m_gameBackground, QStringLiteral("Map of ancient Egypt"),
                         QStringLiteral("An old map with the game's menu painted on it: Start, "
                                        "Exit, and Settings with Graphics and Player beneath "
                                        "it; the game's logo and a mail envelope."));
    m_desktop->setAccessibleName(QStringLiteral("Desktop"));
    m_gameScreen->setAccessibleName(QStringLiteral("Main menu"));
    m_mailScreen->setAccessibleName(QStringLiteral("ORBmail LIVE"));
    m_webPageScreen->setAccessibleName(QStringLiteral("ORBnet LIVE"));

    m_hotSpotFocus = std::make_unique<HotSpotFocus>(this, m_powerButton, [this]() -> QWidget* {
        if (!m_desktop->isHidden())
            return m_webPageScreen->isHidden() ? m_desktop : static_cast<QWidget*>(m_webPageScreen);
        if (!m_gameScreen->isHidden())
            return m_mailScreen->isHidden() ? m_gameScreen : static_cast<QWidget*>(m_mailScreen);
        return nullptr;
    });
    using Order = HotSpotFocus::TabOrder;
    // Escape on the desktop would end the program, so it does nothing there.
    m_hotSpotFocus->AddScreen(m_desktop, Order::Reading, false);
    m_hotSpotFocus->AddScreen(m_gameScreen, Order::Reading, true);
    m_hotSpotFocus->AddScreen(m_mailScreen, Order::Screen, true);
    m_hotSpotFocus->AddScreen(m_webPageScreen, Order::Reading, true);

    // A desktop icon that the keyboard comes to names itself as the pointer makes it do.
    kit::ConnectHandler(m_hotSpotFocus.get(), &HotSpotFocus::focusShown, this, m_services.errors,
                        [this](QWidget* control) {
                            for (const DesktopIcon& icon : desktopIcons())
                                if (this->*icon.member == control)
                                    ShowHoverCaption(QString::fromUtf8(icon.caption));
                        });
}

bool TabletWindow::focusNextPrevChild(bool next)
{
    if (!m_hotSpotFocus)
        return QWidget::focusNextPrevChild(next);
    return m_hotSpotFocus->FocusNext(next);
}

} // namespace tablet
