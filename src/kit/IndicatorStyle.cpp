#include "kit/IndicatorStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kit {

namespace {

class DesignedIndicatorStyle : public QProxyStyle {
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
};

} // namespace

void SetDesignedIndicator(QAbstractButton& button)
{
    // One for the whole program, over the program's style, gone with the application.
    static QPointer<QStyle> style;
    if (!style) {
        style = new DesignedIndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    button.setStyle(style);
}

} // namespace kit
