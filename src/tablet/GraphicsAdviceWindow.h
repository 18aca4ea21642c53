// The graphics information window: advice on graphics-card settings, shown beside the
// game's own setup program while it runs. It stays on top of other windows so that the
// advice remains readable over the setup, where the window system keeps a window on top:
// Windows and X11 window managers do. A Wayland compositor places and stacks every window
// itself, and Weston, for one, lets a later window cover it and raises it only when the
// player clicks it; there it is an ordinary window. Nothing in the program depends on its
// place or its stacking: the setup's wait and the window's closing at its end do not.
#pragma once

#include "kit/FormBase.h"

class QGroupBox;
class QLabel;

namespace tablet {

class GraphicsAdviceWindow : public kit::FormBase {
    Q_OBJECT
public:
    // The window is first shown at the screen's top, right of the setup program's usual
    // place; later showings keep where the user left it.
    explicit GraphicsAdviceWindow(QWidget* parent = nullptr);

    // Shows the window beside the setup, not modal; brought to the front when it is
    // already shown.
    void ShowInFront();

private:
    // Advice for Windows Vista to 10: the problem, then what to set on each card.
    QGroupBox* m_modernWindowsGroup = nullptr;
    QLabel* m_problemText = nullptr;
    QGroupBox* m_cardSettingsGroup = nullptr;
    QLabel* m_nvidiaText = nullptr;
    QLabel* m_amdText = nullptr;
    QGroupBox* m_vista7And10Group = nullptr;
    QLabel* m_vista7And10Text = nullptr;
    QGroupBox* m_windows8Group = nullptr;
    QLabel* m_windows8Text = nullptr;

    // Advice for Windows XP.
    QGroupBox* m_windowsXpGroup = nullptr;
    QLabel* m_windowsXpText = nullptr;
};

} // namespace tablet
