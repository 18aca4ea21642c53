// What the program's framed windows have in common: a fixed client size, a frame with
// the close box only, the program's font, a place on screen chosen on first showing
// (centred on the desktop unless the window set one itself) and kept afterwards, no
// cancel key: a window closes by its own buttons and its close box, never by Escape; Enter
// presses the push button that has the focus (InstallKeyConventions), and a ring shows
// where the focus is once a key has been pressed (FocusRing).
#pragma once

#include <QDialog>
#include <QSize>

namespace kit {

class FormBase : public QDialog {
    Q_OBJECT
public:
    FormBase(QWidget* parent, const QString& caption, QSize clientSize);

    // Fixes the window's first position (outer frame, screen pixels) instead of centring.
    void SetFirstPosition(QPoint topLeft);

    // Where a window of this outer size is centred on the desktop (all displays), as
    // the first showing places it: never left of or above the desktop's origin.
    static QPoint CentredOnDesktop(QSize outerSize);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_placed = false;
};

} // namespace kit
