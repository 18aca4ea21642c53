// The tablet's skin: the picture that fills the borderless window, the window's shape
// taken from the skin's outline, and moving the window by dragging the skin. On a screen
// with more pixels than window pixels the skin is drawn from the finer picture set and
// the window is cut to the outline at the screen's own pixels. Where the window system
// cuts no shape (Wayland), the window has an alpha channel and the skin leaves everything
// outside the outline transparent, at the screen's pixels; the window's mask then only
// tells where it takes the pointer, so a click in a corner reaches what lies below.
#pragma once

#include "kit/CompactPicture.h"
#include "kit/PictureAtRatio.h"

#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace tablet {

// The window's shape: the union of the skin outline's rectangles.
QRegion SkinMask();

// Makes `window`, not yet shown, ready for the skin: its shape (SkinMask), and where the
// window system cuts none, a surface with alpha for the skin to draw the shape into.
void ShapeForSkin(QWidget* window);

class Skin : public QWidget {
    Q_OBJECT
public:
    explicit Skin(QWidget* window);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Cuts the window to the outline at its screen's pixels, where they are finer than
    // the window's own (the mask set in window pixels would step in blocks).
    void fitShapeToScreen();

    // Where the shape is drawn: the outline at the screen's pixels, in window pixels.
    const QPainterPath& drawnOutline(qreal ratio);

    // Read from the tiles stored beside the skin's picture when it is first drawn.
    kit::PictureAtRatio<kit::CompactPicture> m_picture;
    QPainterPath m_drawnOutline;
    qreal m_drawnOutlineRatio = 0;
    bool m_fineShape = false; // the window is cut at its screen's pixels
    // Set while the window follows the pointer by hand, where the system would not
    // move it (no window manager): the pointer's offset from the window's corner.
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace tablet
