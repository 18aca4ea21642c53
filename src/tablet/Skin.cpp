#include "tablet/Skin.h"

#include "art/Art.h"

#include "kit/StoredPicture.h"
#include "rules/SkinRegion.h"

#include <QMouseEvent>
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

Skin::Skin(QWidget* window) : QWidget(window), m_picture(kit::StoredPicture(art::kSkin))
{
    setObjectName(QStringLiteral("skin"));
    setGeometry(0, 0, rules::kSkinWidth, rules::kSkinHeight);
    // It covers the whole window: nothing beneath it need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Skin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawPixmap(0, 0, m_picture);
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
