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

namespace kit {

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
    m_placed = true;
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
    if (!m_placed) {
        m_placed = true;
        // The frame's size is known once the native window exists; without a window
        // manager it is the client size.
        QSize outer = size();
        if (const QWindow* window = windowHandle()) {
            const QMargins m = window->frameMargins();
            outer += QSize(m.left() + m.right(), m.top() + m.bottom());
        }
        move(CentredOnDesktop(outer));
    }
    QDialog::showEvent(event);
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
