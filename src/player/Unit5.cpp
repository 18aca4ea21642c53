/*
 * Sets up the title, size, object name and icon of a form, adding no controls itself.
 */
#include "player/Unit5.h"

#include "kit/Icons.h"

TForm5::TForm5(QWidget* parent)
    : kit::FormBase(parent,
                    QStringLiteral("Kestra Vale and the Azure Crypt - \"Adventurer\" Registration"),
                    QSize(537, 253))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowIcon(kit::HeroineIcon({32, 48, 64, 128, 256}));
}
