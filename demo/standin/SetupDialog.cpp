// Builds the setup dialog. The option names are the ones the tablet's graphics advice
// tells the player to pick, so the advice can be followed in the demo.
#include "SetupDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace standin {

// Offers the display modes as radio buttons; main() runs the dialog and then prints the ticked one
// through chosenMode(). The buttons start without a parent and come under the group box when its
// layout takes them, and sharing that parent makes them exclusive. One is ticked from the start,
// so there is a mode to print after Cancel too.
SetupDialog::SetupDialog(QWidget* parent)
    : QDialog(parent), m_hardware(new QRadioButton(QStringLiteral("Full screen Mode (Hardware)"))),
      m_software(new QRadioButton(QStringLiteral("Full screen Mode (Software)"))),
      m_window(new QRadioButton(QStringLiteral("Window mode")))
{
    setWindowTitle(QStringLiteral("Kestra Vale and the Azure Crypt - Setup"));
    m_hardware->setObjectName("hardware");
    m_software->setObjectName("software");
    m_window->setObjectName("window");
    m_hardware->setChecked(true);

    auto* heading = new QLabel(QStringLiteral("Graphics settings"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* modes = new QGroupBox(QStringLiteral("Display mode"));
    auto* modesLayout = new QVBoxLayout(modes);
    modesLayout->addWidget(m_hardware);
    modesLayout->addWidget(m_software);
    modesLayout->addWidget(m_window);

    auto* note = new QLabel(QStringLiteral("Demo stand-in for the game's setup: the choice "
                                           "is not stored."));
    note->setWordWrap(true);
    note->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // These two set the result that exec() returns, which main() prints as "accepted" or "closed".
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(heading);
    layout->addWidget(modes);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(340);
}

// Returns the button's visible label, so rewording a label also changes the "mode=" text that
// main() prints.
QString SetupDialog::chosenMode() const
{
    for (const QRadioButton* button : {m_hardware, m_software, m_window})
        if (button->isChecked())
            return button->text();
    // Reached only when no button is ticked.
    return {};
}

} // namespace standin
