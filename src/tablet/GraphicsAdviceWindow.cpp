// Builds the graphics information window. The texts keep runs of blanks that push a
// sentence onto the next line, so they are set as plain text, never as rich text.
#include "tablet/GraphicsAdviceWindow.h"

#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/Icons.h"

#include <QGroupBox>
#include <QLabel>

namespace tablet {

namespace {

// Group captions in the window's font, bold.
QFont CaptionFont()
{
    QFont bold = kit::WindowFont();
    // The group boxes hand this font down to their child widgets, as Qt does with any font set on
    // a parent, so every text inside a group has to state its own weight.
    bold.setBold(true);
    return bold;
}

// The texts in the window's font, regular: the weight is set explicitly, or a text would
// take its group's bold.
QFont TextFont()
{
    QFont regular = kit::WindowFont();
    // Setting the weight, even to the value it already has, marks it as chosen in the QFont. Qt
    // fills in only unmarked attributes from the parent, so this line matters even when the
    // window's font is regular already.
    regular.setBold(false);
    return regular;
}

// Sets apart the three texts that say which full screen mode to choose; the problem and
// graphics-card texts pass no colour.
const QColor kMaroon(0x80, 0x00, 0x00);

} // namespace

// Builds the whole window once, nested as the advice is: each rectangle is relative to the parent
// passed with it, not to the window. The Vista/7/10 group at (14, 142), for example, lies in a
// group at (14, 80) inside one at (11, 11), so it starts at (39, 233) in the window. Moving an
// outer group moves all it holds.
GraphicsAdviceWindow::GraphicsAdviceWindow(QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("Graphics settings - Additional window"),
                    QSize(499, 507))
{
    setObjectName(QStringLiteral("GraphicsAdviceWindow"));
    // Set before the first show, because changing window flags hides a window that is already
    // visible.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
    // A modal window would block the program's other windows, which are to keep working while the
    // setup runs.
    setModal(false);
    // With a width of 499 the window covers columns 517 to 1015.
    SetFirstPosition(QPoint(517, 0));

    m_modernWindowsGroup = kit::MakeGroupBox(
        this, "modernWindowsGroup", QRect(11, 11, 478, 423),
        QStringLiteral("  Windows Vista/7/8/8.1/10 Settings - Additional information  "),
        CaptionFont());
    m_problemText = kit::MakeTextBlock(
        m_modernWindowsGroup, "problemText", QRect(14, 20, 459, 55),
        QStringLiteral("   For the dialogues, the game uses \"outside\" Windows API. If your "
                       "computer has a stronger graphics card (NVIDIA/AMD), FPS will decrease. "
                       "(The subtitles overlap each other, they will be unreadable, the game "
                       "will be unenjoyable\u2026) Solution for the problem:"),
        TextFont());

    m_cardSettingsGroup =
        kit::MakeGroupBox(m_modernWindowsGroup, "cardSettingsGroup", QRect(14, 80, 450, 328),
                          QStringLiteral(" Graphics card settings "), CaptionFont());
    m_nvidiaText = kit::MakeTextBlock(
        m_cardSettingsGroup, "nvidiaText", QRect(12, 20, 421, 61),
        QStringLiteral("   NVIDIA (Computer/Notebook): Right click on the desktop, then choose "
                       "\"NVIDIA Control Panel\". Choose \"Manage 3D settings\" title from the "
                       "left menu, then choose \"Power Management mode\" from the right menu, "
                       "choose \"Prefer Maximum performance\", and press \"Apply\"."),
        TextFont());
    // This text's area reaches row 146, while the group made next starts at row 142. Later
    // siblings lie above earlier ones, so the text has to end before the last five rows.
    m_amdText = kit::MakeTextBlock(
        m_cardSettingsGroup, "amdText", QRect(12, 86, 413, 61),
        QStringLiteral("   AMD/ATI (Notebook): Right click on the desktop, then choose "
                       "\"Graphics feature\". From the opened window, choose \"PowerPlay\", "
                       "then choose \"Maximum performance\" option, and press \"Apply\"."),
        TextFont());

    m_vista7And10Group =
        kit::MakeGroupBox(m_cardSettingsGroup, "vista7And10Group", QRect(14, 142, 422, 82),
                          QStringLiteral(" Windows Vista/7/10 "), CaptionFont());
    // The run of blanks pushes the second choice onto a line of its own.
    m_vista7And10Text = kit::MakeTextBlock(
        m_vista7And10Group, "vista7And10Text", QRect(12, 17, 400, 56),
        QStringLiteral("After confirming the changes, please choose \"Full screen Mode "
                       "(Hardware)\" option from the menu on the left. If the subtitles still "
                       "overlap each other then choose       \"Full screen Mode (Software)\" "
                       "option. The drawback of this is the \"Intro/outro\" videos have poorer "
                       "quality."),
        TextFont(), kMaroon);

    m_windows8Group =
        kit::MakeGroupBox(m_cardSettingsGroup, "windows8Group", QRect(14, 241, 422, 72),
                          QStringLiteral(" Windows 8/8.1 "), CaptionFont());
    m_windows8Text = kit::MakeTextBlock(
        m_windows8Group, "windows8Text", QRect(11, 20, 405, 45),
        QStringLiteral("After confirming the changes, please choose \"Full screen Mode "
                       "(Software)\" option from the menu on the left. The drawback of this is "
                       "the \"Intro/outro\" videos have poorer quality."),
        TextFont(), kMaroon);

    // A child of the window itself, starting six rows below the group above. Its text breaks where
    // it should only while the 42 blanks, the width of 405 and the font suit each other; changing
    // one means checking the break again.
    m_windowsXpGroup = kit::MakeGroupBox(
        this, "windowsXpGroup", QRect(11, 440, 478, 56),
        QStringLiteral("  Windows XP Settings - Additional information  "), CaptionFont());
    // The blanks end the first sentence's line, so the advice starts on the second.
    m_windowsXpText =
        kit::MakeTextBlock(m_windowsXpGroup, "windowsXpText", QRect(15, 17, 405, 29),
                           QStringLiteral("There is no need for any graphics card "
                                          "configuration.") +
                               QString(42, QLatin1Char(' ')) +
                               QStringLiteral("Please choose \"Full screen Mode (Hardware)\" "
                                              "option from the menu on the left."),
                           TextFont(), kMaroon);
}

// Returns at once, since the window is not modal, so a caller can go on to start the setup.
void GraphicsAdviceWindow::ShowInFront()
{
    show();
    // On a window already visible, show() changes nothing, so raising and activating are separate
    // steps.
    raise();
    activateWindow();
}

} // namespace tablet
