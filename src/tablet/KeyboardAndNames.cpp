// The tablet without a mouse, and as assistive tools see it. Every hot-spot is a button
// that Tab reaches and Enter or Space clicks (each screen names its own); the power
// button's name follows its tooltip. The pictures say what they show.
#include "tablet/TabletWindow.h"

#include "kit/Accessible.h"
#include "kit/Handler.h"
#include "kit/ImageControl.h"
#include "tablet/Desktop.h"
#include "tablet/GameScreen.h"
#include "tablet/HotSpotFocus.h"
#include "tablet/MailScreen.h"
#include "tablet/Skin.h"
#include "tablet/WebPageScreen.h"

namespace tablet {

void TabletWindow::setUpKeyboardAndNames()
{
    kit::PresentAsWindow(this);
    m_powerButton->MakeButton([this] { return PowerHint(); });
    kit::DescribePicture(m_skin, QStringLiteral("Tablet"),
                         QStringLiteral("The tablet's frame, with its power button on the right "
                                        "edge. Drag it to move the tablet."));
    m_webPageScreen->setAccessibleName(QStringLiteral("ORBnet LIVE"));

    m_hotSpotFocus = std::make_unique<HotSpotFocus>(this, m_powerButton, [this]() -> QWidget* {
        switch (State()) {
        case ScreenState::Off:
            return nullptr;
        case ScreenState::Desktop:
            return m_desktop;
        case ScreenState::GameScreen:
            return m_gameScreen;
        case ScreenState::Mail:
            return m_gameScreen->Mail();
        case ScreenState::WebPage:
            return m_webPageScreen;
        }
        return nullptr;
    });
    using Order = HotSpotFocus::TabOrder;
    // Escape on the desktop would end the program, so it does nothing there.
    m_hotSpotFocus->AddScreen(m_desktop, Order::Reading, false);
    m_hotSpotFocus->AddScreen(m_gameScreen, Order::Reading, true);
    m_hotSpotFocus->AddScreen(m_gameScreen->Mail(), Order::Screen, true);
    m_hotSpotFocus->AddScreen(m_webPageScreen, Order::Reading, true);

    // A desktop icon that the keyboard comes to names itself as the pointer makes it do.
    kit::ConnectHandler(m_hotSpotFocus.get(), &HotSpotFocus::focusShown, this, m_services.errors,
                        [this](QWidget* control) { m_desktop->ShowCaptionOf(control); });
}

bool TabletWindow::focusNextPrevChild(bool next)
{
    if (!m_hotSpotFocus)
        return QWidget::focusNextPrevChild(next);
    return m_hotSpotFocus->FocusNext(next);
}

} // namespace tablet
