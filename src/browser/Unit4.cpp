/*
 * Gives an empty child-protection window its caption, size, object name and globe icon.
 */
#include "browser/Unit4.h"

#include "kit/Icons.h"

TForm4::TForm4(QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("WEB Browser - Child protection"), QSize(317, 152))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowIcon(kit::GlobeIcon({16, 32, 48, 128, 256}));
}
