#include "tablet/HotSpotFocus.h"

#include "kit/ImageControl.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tablet {

// The focus mark: a ring two pixels wide just outside the control, dashed black on white
// so that it shows on the paper, the map and the dark frame alike. It lies over
// everything and takes no clicks; only the ring is ever drawn.
class FocusMark : public QWidget {
public:
    static constexpr int kWidth = 2;

    explicit FocusMark(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Surround(const QWidget* control)
    {
        const QRect area(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
        setGeometry(area.adjusted(-kWidth, -kWidth, kWidth, kWidth));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect rings[] = {rect().adjusted(0, 0, -1, -1), rect().adjusted(1, 1, -2, -2)};
        for (const QRect& ring : rings) {
            painter.setPen(QPen(Qt::white, 0));
            painter.drawRect(ring);
            QPen dashes(Qt::black, 0, Qt::CustomDashLine);
            dashes.setDashPattern({3, 3});
            painter.setPen(dashes);
            painter.drawRect(ring);
        }
    }
};

namespace {

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

bool IsHotSpotButton(QWidget* widget)
{
    auto* control = qobject_cast<kit::ImageControl*>(widget);
    return control && control->IsButton();
}

} // namespace

std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets)
{
    const auto place = [](const QWidget* w) {
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    };
    std::stable_sort(widgets.begin(), widgets.end(), [&](const QWidget* a, const QWidget* b) {
        const QRect pa = place(a), pb = place(b);
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    std::vector<QWidget*> ordered;
    std::size_t rowStart = 0;
    QRect leader;
    const auto closeRow = [&] {
        std::stable_sort(
            ordered.begin() + std::ptrdiff_t(rowStart), ordered.end(),
            [&](const QWidget* a, const QWidget* b) { return place(a).left() < place(b).left(); });
    };
    for (QWidget* w : widgets) {
        const QRect p = place(w);
        const int overlap =
            std::min(leader.bottom(), p.bottom()) - std::max(leader.top(), p.top()) + 1;
        if (ordered.empty() || 2 * overlap < std::min(leader.height(), p.height())) {
            closeRow();
            rowStart = ordered.size();
            leader = p;
        }
        ordered.push_back(w);
    }
    closeRow();
    return ordered;
}

HotSpotFocus::HotSpotFocus(QWidget* window, kit::ImageControl* powerButton,
                           std::function<QWidget*()> screenOnView)
    : m_window(window), m_power(powerButton), m_screenOnView(std::move(screenOnView)),
      m_mark(new FocusMark(window))
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { noteFocus(); });
}

HotSpotFocus::~HotSpotFocus()
{
    qApp->removeEventFilter(this);
}

void HotSpotFocus::AddScreen(QWidget* screen, TabOrder order, bool escapeGoesBack)
{
    m_screens.push_back({screen, order, escapeGoesBack});
}

const HotSpotFocus::Screen* HotSpotFocus::screenOnView() const
{
    const QWidget* onView = m_screenOnView();
    for (const Screen& screen : m_screens)
        if (screen.widget == onView)
            return &screen;
    return nullptr;
}

std::vector<QWidget*> HotSpotFocus::stops(bool reading) const
{
    std::vector<QWidget*> found;
    if (const Screen* screen = screenOnView()) {
        // The focus chain holds every control of the window in the screens' tab orders.
        for (QWidget* w = m_window->nextInFocusChain(); w != m_window; w = w->nextInFocusChain())
            if (screen->widget->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus))
                found.push_back(w);
        if (reading || screen->order == TabOrder::Reading)
            found = InReadingOrder(std::move(found));
    }
    found.push_back(m_power);
    return found;
}

std::vector<QWidget*> HotSpotFocus::TabStops() const
{
    return stops(false);
}

std::vector<QWidget*> HotSpotFocus::ReadingStops() const
{
    return stops(true);
}

bool HotSpotFocus::FocusNext(bool next)
{
    if (!m_markShown) {
        // No key has been pressed: a click hid the control that had the focus. The
        // power button takes it, where it changes nothing that is seen.
        focus(m_power, Qt::OtherFocusReason);
        return true;
    }
    const std::vector<QWidget*> order = TabStops();
    const auto at = std::find(order.begin(), order.end(), m_window->focusWidget());
    QWidget* target;
    if (at == order.end()) // the focus was off the screen on view, or just hidden with it
        target = lastStop(order) ? lastStop(order) : next ? order.front() : order.back();
    else if (next)
        target = at + 1 == order.end() ? order.front() : *(at + 1);
    else
        target = at == order.begin() ? order.back() : *(at - 1);
    focus(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QWidget* HotSpotFocus::lastStop(const std::vector<QWidget*>& order) const
{
    const Screen* screen = screenOnView();
    if (!screen)
        return nullptr;
    const auto last = m_lastStop.find(screen->widget);
    if (last == m_lastStop.end() || !last->second ||
        std::find(order.begin(), order.end(), last->second.data()) == order.end())
        return nullptr;
    return last->second;
}

void HotSpotFocus::moveInReadingOrder(bool next)
{
    const std::vector<QWidget*> order = ReadingStops();
    const auto at = std::find(order.begin(), order.end(), m_window->focusWidget());
    QWidget* target;
    if (at == order.end())
        target = next ? order.front() : order.back();
    else if (next)
        target = at + 1 == order.end() ? *at : *(at + 1); // the ends hold
    else
        target = at == order.begin() ? *at : *(at - 1);
    focus(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void HotSpotFocus::focus(QWidget* control, Qt::FocusReason reason)
{
    control->setFocus(reason);
    noteFocus(); // also while the window is not active, when Qt reports no change
}

void HotSpotFocus::noteFocus()
{
    QWidget* now = m_window->focusWidget();
    if (!now || now == m_noted)
        return;
    m_noted = now;
    if (const Screen* screen = screenOnView(); screen && screen->widget->isAncestorOf(now))
        m_lastStop[screen->widget] = now;
    if (!m_markShown)
        return;
    if (now->isVisible())
        m_mark->Surround(now);
    else
        m_mark->hide();
    Q_EMIT focusShown(now);
}

void HotSpotFocus::scheduleSettle()
{
    if (m_settlePending)
        return;
    m_settlePending = true;
    QTimer::singleShot(0, this, [this] { settle(); });
}

void HotSpotFocus::settle()
{
    // Runs once a handler that changed the screens has finished: the focus goes to where
    // it last was on the screen now on view, or to its first stop.
    m_settlePending = false;
    const Screen* screen = screenOnView();
    const QWidget* onView = screen ? screen->widget : nullptr;
    if (onView == m_settledScreen)
        return;
    m_settledScreen = onView;
    Q_EMIT screenChanged();
    // Unseen while no key has been pressed, but a screen reader reads from the focus.
    if (!m_markShown && !QAccessible::isActive())
        return;
    const std::vector<QWidget*> order = TabStops();
    QWidget* last = lastStop(order);
    focus(last ? last : order.front(), Qt::OtherFocusReason);
}

bool HotSpotFocus::onWindowKey(QEvent* event)
{
    // A key that reached the tablet itself: sent to it, or not wanted by the control
    // that has the focus.
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focused = m_window->focusWidget();
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Sent to the window while a hot-spot has the focus: the hot-spot's, as they are
        // when they come from the keyboard. Whatever it leaves comes back here once.
        if (m_forwarding || focused == m_window || !IsHotSpotButton(focused))
            return false;
        m_forwarding = true;
        QCoreApplication::sendEvent(focused, event);
        m_forwarding = false;
        return true;
    case Qt::Key_Escape:
        if (event->type() != QEvent::KeyPress || modifiers != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            if (const Screen* screen = screenOnView(); screen && screen->escapeGoesBack)
                m_power->Click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (event->type() != QEvent::KeyPress || modifiers != Qt::NoModifier)
            return false;
        moveInReadingOrder(key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
        return true;
    default:
        return false;
    }
}

bool HotSpotFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (event->type() == QEvent::KeyPress && !m_markShown && !IsModifierKey(key)) {
            m_markShown = true;
            m_noted = nullptr;
            noteFocus();
            // A key clicks a hot-spot whose focus the player has not seen only where the
            // window allows it: Qt alone put the focus there (on the power button, which
            // on the desktop ends the program). Elsewhere the first Enter or Space shows
            // where the focus is, on the screen and to assistive tools.
            QWidget* focused = m_window->focusWidget();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                IsHotSpotButton(focused) && !(m_firstKeyActs && m_firstKeyActs(focused))) {
                QAccessibleEvent shown(focused, QAccessible::Focus);
                QAccessible::updateAccessibility(&shown);
                return true;
            }
        }
        // Escape goes back from whatever has the focus on a screen where it does: a
        // control that takes every key (the web page) would otherwise keep it.
        if (key == Qt::Key_Escape && watched != m_window)
            if (const Screen* screen = screenOnView(); screen && screen->escapeGoesBack)
                return onWindowKey(event);
        return watched == m_window && onWindowKey(event);
    }
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        for (const Screen& screen : m_screens)
            if (watched == screen.widget)
                scheduleSettle();
        return false;
    default:
        return false;
    }
}

} // namespace tablet
