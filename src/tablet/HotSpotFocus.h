// The tablet without a mouse. On the screen on view, Tab and Shift+Tab walk its controls
// and then the power button, and the arrow keys walk the same stops left to right, top to
// bottom; Enter and Space click a hot-spot (kit::ImageControl), and Escape does what the
// power button does there, whichever control of the screen has the focus, except on the
// desktop, where it would end the program. The control with the focus carries a mark
// drawn over the skin from the first key pressed on the tablet on: until then the tablet
// looks exactly as the mouse has always seen it. A first Enter or Space acts where the
// window says it may (the power button of the dark tablet); elsewhere it shows the mark
// and tells assistive tools where the focus is, so that no key goes unanswered.
//
// When another screen comes on view, the focus goes where its reading starts (or where
// it last was there) once a key has been pressed, or at once while assistive tools
// follow the program.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace kit {
class ImageControl;
} // namespace kit

namespace tablet {

class FocusMark;

// `widgets` sorted as they are read: by rows from the top, each row left to right. Two
// controls share a row when they overlap vertically by half the height of the smaller
// one at least (measured against the row's first, topmost control).
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets);

class HotSpotFocus : public QObject {
    Q_OBJECT
public:
    // How Tab walks a screen.
    enum class TabOrder {
        Reading, // as the arrow keys do
        Screen,  // the screen's own tab order
    };

    // `screenOnView` names the screen on view now (one of those added), or null while the
    // tablet is off. The window owns the mark; it outlives this.
    HotSpotFocus(QWidget* window, kit::ImageControl* powerButton,
                 std::function<QWidget*()> screenOnView);
    ~HotSpotFocus() override;

    // A screen of the tablet: its stops are the controls on it that Tab reaches.
    // `escapeGoesBack`: Escape on it presses the power button.
    void AddScreen(QWidget* screen, TabOrder order, bool escapeGoesBack);

    // Tab and Shift+Tab: the next or previous stop of the screen on view, round and
    // round. Also where the focus goes when the control that had it is hidden.
    bool FocusNext(bool next);

    // The stops of the screen on view, the power button last: in Tab's order, and in
    // reading order for the arrow keys.
    std::vector<QWidget*> TabStops() const;
    std::vector<QWidget*> ReadingStops() const;

    // Whether the focus mark is shown: from the first key pressed on the tablet on.
    bool MarkShown() const { return m_markShown; }

    // Whether the first Enter or Space, pressed while the focus is not yet shown, may
    // click the hot-spot `control` that has it; when not, it only shows the focus.
    void SetFirstKeyActs(std::function<bool(QWidget* control)> acts)
    {
        m_firstKeyActs = std::move(acts);
    }

Q_SIGNALS:
    // The focus has come to `control` while the mark is shown.
    void focusShown(QWidget* control);
    // Another screen has come on view (or the tablet has gone dark); sent before the
    // focus moves to it.
    void screenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Screen {
        QWidget* widget;
        TabOrder order;
        bool escapeGoesBack;
    };

    const Screen* screenOnView() const;
    std::vector<QWidget*> stops(bool reading) const;
    // Where the focus last was on the screen on view, if it is one of `order`.
    QWidget* lastStop(const std::vector<QWidget*>& order) const;
    bool onWindowKey(QEvent* event);
    void moveInReadingOrder(bool next);
    void focus(QWidget* control, Qt::FocusReason reason);
    void noteFocus();
    void scheduleSettle();
    void settle();

    QWidget* m_window;
    kit::ImageControl* m_power;
    std::function<QWidget*()> m_screenOnView;
    std::function<bool(QWidget*)> m_firstKeyActs;
    std::vector<Screen> m_screens;
    // Where the focus was last on each screen: coming back puts it there again.
    std::map<const QWidget*, QPointer<QWidget>> m_lastStop;
    const QWidget* m_settledScreen = nullptr;
    QPointer<QWidget> m_noted;
    bool m_settlePending = false;
    bool m_markShown = false;
    bool m_forwarding = false; // a key sent on to the hot-spot with the focus
    FocusMark* m_mark;
};

} // namespace tablet
