// The focus ring of a framed window: a ring two pixels wide just outside the control that
// has the keyboard's focus, drawn over everything in the window's highlight colour, from
// the first key pressed in the window on. Until then the window looks as the mouse has
// always seen it, as on the platform the windows were designed for.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kit {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 2;

    // A ring for `window`, which owns it.
    explicit FocusRing(QWidget* window);
    ~FocusRing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Around the control with the focus, when it lies in this window; hidden otherwise.
    void follow();

    QWidget* m_window;
    QPointer<QWidget> m_around;
    bool m_keyPressed = false;
};

} // namespace kit
