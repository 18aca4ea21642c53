/*
 * Sets up a form's title, size and icon, and keeps a reference to services that must outlive it.
 */
#include "player/Unit2.h"

#include "kit/Icons.h"

TForm2::TForm2(platform::Services& services, QWidget* parent)
    : kit::FormBase(parent, QStringLiteral("Kestra Vale and the Azure Crypt - Player settings"),
                    QSize(571, 443)),
      m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(kit::HeroineIcon({32, 64, 128}));
}

void TForm2::FormCreate() {}
