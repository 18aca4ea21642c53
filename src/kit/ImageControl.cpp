#include "kit/ImageControl.h"

#include "kit/PictureSet.h"

#include <QMouseEvent>
#include <QPainter>

namespace kit {

ImageControl::ImageControl(QWidget* parent, const QString& name, QRect geometry,
                           const QPixmap& picture)
    : QWidget(parent), m_picture(picture)
{
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
    // A hot-spot without a picture shows what lies below it.
    setAttribute(Qt::WA_NoSystemBackground, m_picture.isNull());
}

void ImageControl::SetStoredPicture(const QString& resourcePath)
{
    m_picture = {};
    m_picturePath = resourcePath;
    m_pictureRatio = 0;
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (!m_picturePath.isEmpty() && m_pictureRatio != devicePixelRatioF()) {
        m_pictureRatio = devicePixelRatioF();
        m_picture = LoadPicture(m_picturePath, m_pictureRatio);
    }
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseMoved();
}

} // namespace kit
