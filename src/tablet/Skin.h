// The tablet's skin: the picture that fills the borderless window, the window's shape
// taken from the skin's outline, and moving the window by dragging the skin.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace tablet {

// The window's shape: the union of the skin outline's rectangles.
QRegion SkinMask();

class Skin : public QWidget {
    Q_OBJECT
public:
    explicit Skin(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    // Set while the window follows the pointer by hand, where the system would not
    // move it (no window manager): the pointer's offset from the window's corner.
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace tablet
