#include "tablet/Skin.h"

#include "art/Art.h"
#include "kit/WindowShape.h"
#include "platform/ProcessMemory.h"
#include "rules/SkinRegion.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace tablet {

QRegion SkinMask()
{
    QRegion region;
    for (const rules::SkinRect& r : rules::SkinRegion())
        region += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return region;
}

void ShapeForSkin(QWidget* window)
{
    window->setMask(SkinMask());
    // Before the native window is made: its format takes the alpha channel from this.
    if (kit::ShapeIsDrawn())
        window->setAttribute(Qt::WA_TranslucentBackground);
}

namespace {

// The part of the skin's picture that shows: the window's shape at the set's scale.
QRegion SkinShapeOfSet(int set)
{
    QRegion region;
    for (const rules::SkinRect& r : rules::SkinRegionAt(set))
        region += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    return region;
}

} // namespace

// Scaled to a ratio between the sets (1.5), the rim's outermost pixels are made of the
// rim alone: the picture is black outside the outline, and would darken them to a fringe.
Skin::Skin(QWidget* window) : QWidget(window), m_picture(art::kSkin, &SkinShapeOfSet)
{
    setObjectName(QStringLiteral("skin"));
    setGeometry(0, 0, rules::kSkinWidth, rules::kSkinHeight);
    // It covers the whole window: nothing beneath it need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Skin::event(QEvent* event)
{
    // Shown: the window exists on its screen now (and may have been made anew).
    if (event->type() == QEvent::Show)
        fitShapeToScreen();
    return QWidget::event(event);
}

void Skin::fitShapeToScreen()
{
    const qreal ratio = window()->devicePixelRatioF();
    // At ratio 1 the window's own mask is exact: only a finer one set before is undone.
    if (ratio == 1 && !m_fineShape)
        return;
    QRegion outline;
    for (const rules::SkinRect& r : rules::SkinRegionAt(ratio))
        outline += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    m_fineShape = kit::SetDeviceMask(window(), outline) && ratio != 1;
}

void Skin::paintEvent(QPaintEvent* event)
{
    // First drawn, or on a screen of another ratio: the window has a new backing store.
    const qreal ratio = devicePixelRatioF();
    const bool newBackingStore = m_picture.NeedsDecoding(ratio);
    if (newBackingStore && m_picture.Ratio() != 0)
        fitShapeToScreen();
    const kit::CompactPicture& picture = m_picture.For(ratio);
    QPainter painter(this);
    if (newBackingStore) {
        // The skin covers the window, so this first paint writes every pixel of the
        // window's new backing store: its pages are asked for in one go.
        if (const QPaintEngine* engine = painter.paintEngine())
            if (const QPaintDevice* device = engine->paintDevice();
                device && device->devType() == QInternal::Image) {
                const auto* image = static_cast<const QImage*>(device);
                platform::PrepareToWrite(image->constBits(), std::size_t(image->sizeInBytes()));
            }
    }
    // The backing store of a window with alpha starts each paint transparent: what the
    // clip keeps out stays so. Hard-edged at the screen's pixels, as a cut window is: the
    // picture is dark outside its outline, and a softened edge would show it as a fringe.
    if (window()->testAttribute(Qt::WA_TranslucentBackground))
        painter.setClipPath(drawnOutline(ratio));
    if (picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        picture.Draw(painter, event->rect());
}

const QPainterPath& Skin::drawnOutline(qreal ratio)
{
    if (m_drawnOutlineRatio != ratio) {
        m_drawnOutlineRatio = ratio;
        QPainterPath outline;
        for (const rules::SkinRect& r : rules::SkinRegionAt(ratio))
            outline.addRect(QRectF(r.left / ratio, r.top / ratio, (r.right - r.left) / ratio,
                                   (r.bottom - r.top) / ratio));
        m_drawnOutline = outline;
    }
    return m_drawnOutline;
}

void Skin::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    m_grabOffset = event->globalPosition().toPoint() - top->frameGeometry().topLeft();
}

void Skin::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_grabOffset);
}

void Skin::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

} // namespace tablet
