#include "kit/DesignedStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kit {

namespace {

class DesignedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: {
            // Half the width of a digit of the control's font.
            const QFontMetrics metrics =
                widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
            return metrics.horizontalAdvance(QLatin1Char('0')) / 2;
        }
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_LineEdit_PasswordMaskDelay:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// One for the whole program, over the program's style, gone with the application. (A
// style sheet would do as much, but the first one makes the program load and run its
// whole style sheet machinery.)
QStyle* Designed()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new DesignedStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void SetDesignedIndicator(QAbstractButton& button)
{
    button.setStyle(Designed());
}

void SetStarPassword(QLineEdit& field)
{
    field.setStyle(Designed());
    field.setEchoMode(QLineEdit::Password);
}

} // namespace kit
