#include "kit/FormBase.h"

#include "kit/FocusRing.h"
#include "kit/Fonts.h"
#include "kit/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace kit {

namespace {

// The frame the window manager gave the last framed window that was on the screen: the
// same kind of window gets the same frame.
QMargins g_lastFrame;

bool PlacesWindows()
{
    // Only X11 lets a program place its windows (and its window managers frame them).
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

FormBase::FormBase(QWidget* parent, const QString& caption, QSize clientSize)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFont(WindowFont());
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
    InstallKeyConventions();
    new FocusRing(this);
}

void FormBase::SetFirstPosition(QPoint topLeft)
{
    move(topLeft);
    m_firstPosition = topLeft;
}

QPoint FormBase::CentredOnDesktop(QSize outerSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 0, 0);
    return {std::max(0, (desktop.width() - outerSize.width()) / 2) + desktop.left(),
            std::max(0, (desktop.height() - outerSize.height()) / 2) + desktop.top()};
}

void FormBase::showEvent(QShowEvent* event)
{
    if (!m_placed && m_firstPosition) {
        m_placed = true;
        watchFirstFrame();
    } else if (!m_placed) {
        m_placed = true;
        // The window exists now, but a window manager frames it only once it is mapped:
        // until then the frame is taken to be the last framed window's. Qt moves the
        // window's own corner by the frame it knows itself (none yet), so the corner goes
        // in by the rest.
        const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QMargins frame = known.isNull() ? g_lastFrame : known;
        const QPoint corner = CentredOnDesktop(size().grownBy(frame));
        move(corner + QPoint(frame.left() - known.left(), frame.top() - known.top()));
        watchFirstFrame();
    }
    QDialog::showEvent(event);
}

void FormBase::watchFirstFrame()
{
    if (PlacesWindows() && windowHandle()) {
        m_watchingFrame = true;
        windowHandle()->installEventFilter(this);
    }
}

bool FormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull())
            g_lastFrame = frame;
        // Where its frame belongs, now that the frame is known. Asked of the native window,
        // which has the frame from the window manager already: the widget learns of it
        // only later, and a widget's move until then would take the frame to be none.
        if (std::exchange(m_watchingFrame, false) && !frame.isNull()) {
            const QPoint wanted =
                m_firstPosition ? *m_firstPosition : CentredOnDesktop(size().grownBy(frame));
            windowHandle()->setFramePosition(wanted);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    // The dialog would reject itself on its cancel key.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kit
