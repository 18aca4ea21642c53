/*
 * Marks the control that has the keyboard's focus by a child widget laid over the window. An
 * application-wide event filter and the focusChanged signal both end in follow(), which reads the
 * window's focus widget afresh and moves, shows or hides the ring. The filter only watches: it
 * returns false on every path, so it holds back no event.
 */
#include "kit/FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace kit {

FocusRing::FocusRing(QWidget* window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Key presses go to the focused control, which may accept them before the window sees any.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
}

FocusRing::~FocusRing()
{
    qApp->removeEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_around.data() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
        follow();
        return false;
    }
    if (m_keyPressed || event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false; // a modifier alone is no key press yet
    default:
        m_keyPressed = true;
        follow();
        return false;
    }
}

void FocusRing::follow()
{
    QWidget* focused = m_window->focusWidget();
    m_around = focused;
    // Only around what the keyboard walks to: a control given the focus by its window
    // alone (the read-me's text) has none.
    if (!m_keyPressed || !focused || focused == m_window || !focused->isVisible() ||
        focused->window() != m_window || !(focused->focusPolicy() & Qt::TabFocus)) {
        hide();
        return;
    }
    const QRect area(focused->mapTo(m_window, QPoint(0, 0)), focused->size());
    setGeometry(area.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Leaves a hole over the control, as paintEvent fills the whole rectangle: an 80 by 20 control
    // gets an 84 by 24 ring with an 80 by 20 hole.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace kit
