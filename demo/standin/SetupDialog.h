// The stand-in for the game's own setup: the graphics settings the tablet's
// information window talks about, offered and then forgotten.
#pragma once

#include <QDialog>

class QRadioButton;

namespace standin {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(QWidget* parent = nullptr);

    // The text of the display mode that is ticked.
    QString chosenMode() const;

private:
    QRadioButton* m_hardware;
    QRadioButton* m_software;
    QRadioButton* m_window;
};

} // namespace standin
