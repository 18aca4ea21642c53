#include "kit/Accessible.h"

#include "kit/ImageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace kit {

namespace {

// The role a widget marked by DescribePicture or PresentAsWindow takes.
constexpr char kRoleProperty[] = "kitAccessibleRole";

// A hot-spot as a button: named by its caption, pressed as a click presses it.
class HotSpotButton : public QAccessibleWidget {
public:
    explicit HotSpotButton(ImageControl* control) : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return control()->ButtonName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(pressAction()); // the first is what a tool does by default
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Clicked once the tool's request has been answered, as a push button is: a
        // click may open a modal window, and the tool must not wait for it to close.
        QMetaObject::invokeMethod(control(), &ImageControl::Click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }
};

// A combo box named by its label; its value is the item it shows, and pressing it opens
// the list.
class LabelledCombo : public QAccessibleWidget {
public:
    explicit LabelledCombo(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            if (!box()->accessibleName().isEmpty())
                return box()->accessibleName();
            for (QLabel* label : box()->window()->findChildren<QLabel*>())
                if (label->buddy() == box())
                    return label->text();
            return {};
        }
        case QAccessible::Value:
            return box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            // Once the tool's request has been answered: the list is a popup.
            QMetaObject::invokeMethod(box(), &QComboBox::showPopup, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            return {QStringLiteral("Alt+Down")};
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(ImageControl::staticMetaObject.className())) {
        auto* control = static_cast<ImageControl*>(widget);
        if (control->IsButton())
            return new HotSpotButton(control);
        return new QAccessibleWidget(control, QAccessible::Graphic);
    }
    if (className == QLatin1String(LabelledComboBox::staticMetaObject.className()))
        return new LabelledCombo(static_cast<QComboBox*>(widget));
    if (const QVariant role = widget->property(kRoleProperty); role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

} // namespace

LabelledComboBox::LabelledComboBox(QWidget* parent) : QComboBox(parent)
{
    InstallAccessibleControls();
}

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void PresentAsWindow(QWidget* window)
{
    InstallAccessibleControls();
    window->setProperty(kRoleProperty, int(QAccessible::Window));
}

void DescribePicture(QWidget* widget, const QString& name, const QString& description)
{
    InstallAccessibleControls();
    widget->setProperty(kRoleProperty, int(QAccessible::Graphic));
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

} // namespace kit
