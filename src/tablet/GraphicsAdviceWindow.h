// The graphics information window: advice on graphics-card settings, shown beside the
// game's own setup program while it runs. It stays on top of other windows so that the
// advice remains readable over the setup.
#pragma once

#include "kit/FormBase.h"

class QGroupBox;
class QLabel;

namespace tablet {

class GraphicsAdviceWindow : public kit::FormBase {
    Q_OBJECT
public:
    explicit GraphicsAdviceWindow(QWidget* parent = nullptr);

    // Start-up places the window once at the screen's top, right of the setup program's
    // usual place; later showings keep where the user left it.
    void FormCreate();

    // Shows the window beside the setup, not modal; brought to the front when it is
    // already shown.
    void ShowInFront();

    // Advice for Windows Vista to 10: the problem, then what to set on each card.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText5 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* StaticText2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* StaticText4 = nullptr;

    // Advice for Windows XP.
    QGroupBox* GroupBox5 = nullptr;
    QLabel* StaticText6 = nullptr;
};

} // namespace tablet
