#include "browser/Unit4.h"

#include "app/Icons.h"

TForm4::TForm4(QWidget* parent)
    : app::FormBase(parent, QStringLiteral("WEB Browser - Child protection"), QSize(317, 152))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowIcon(app::GlobeIcon({16, 32, 48, 128, 256}));
}
