// What the program's framed windows have in common: a fixed client size, a frame with
// the close box only, the program's font, a place on screen chosen on first showing
// (centred on the desktop unless the window set one itself) and kept afterwards, no
// cancel key: a window closes by its own buttons and its close box, never by Escape; Enter
// presses the push button that has the focus (InstallKeyConventions), and a ring shows
// where the focus is once a key has been pressed (FocusRing).
//
// A window manager frames a window only once it is mapped, so the outer size a centred
// window needs is known for certain only then: on X11 the first showing places the window
// by the frame the manager gave the program's last framed window, and once it is on the
// screen moves it once more to where its frame belongs. On Wayland the compositor places
// every window and the program's positions count for nothing.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <optional>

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
    // Sees the window first on the screen, framed (see the note above).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the first showing's place once the window is framed (see the note above).
    void watchFirstFrame();

    bool m_placed = false;
    std::optional<QPoint> m_firstPosition; // set by SetFirstPosition; else centred
    bool m_watchingFrame = false;
};

} // namespace kit
