#include "kit/ImageControl.h"

#include "kit/Accessible.h"

#include <QKeyEvent>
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
    InstallAccessibleControls();
}

void ImageControl::MakeButton(const QString& name)
{
    MakeButton([name] { return name; });
}

void ImageControl::MakeButton(std::function<QString()> name)
{
    m_buttonName = std::move(name);
    // The keyboard reaches it; a click leaves the focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
}

void ImageControl::SetStoredPicture(const QString& resourcePath)
{
    m_picture = {};
    m_stored.SetPath(resourcePath);
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = m_stored.IsEmpty() ? m_picture : m_stored.For(devicePixelRatioF());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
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

void ImageControl::keyPressEvent(QKeyEvent* event)
{
    // As a push button takes them: Enter clicks as it goes down, Space as it comes up.
    // A held key clicks once.
    if (!IsButton() || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!event->isAutoRepeat())
            Click();
        return;
    case Qt::Key_Space:
        event->accept();
        if (!event->isAutoRepeat())
            m_spacePressed = true;
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ImageControl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && IsButton()) {
        event->accept();
        if (!event->isAutoRepeat() && m_spacePressed) {
            m_spacePressed = false;
            Click();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    m_spacePressed = false; // a Space that comes up elsewhere clicks nothing
    QWidget::focusOutEvent(event);
}

} // namespace kit
