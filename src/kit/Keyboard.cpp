#include "kit/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace kit {

namespace {

// Sees every key before the widget it is for. A push button takes Enter only as a
// window's default button; here Enter presses whichever push button has the focus, as it
// goes down (a held key presses once).
class KeyConventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        // A button that is its window's default already answers Enter itself.
        if (button->isDefault() || button->autoDefault())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void InstallKeyConventions()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new KeyConventions(qApp);
    qApp->installEventFilter(installed);
}

} // namespace kit
