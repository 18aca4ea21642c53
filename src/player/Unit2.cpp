#include "player/Unit2.h"

#include "app/Icons.h"

TForm2::TForm2(platform::Services& services, QWidget* parent)
    : app::FormBase(parent, QStringLiteral("Kestra Vale and the Azure Crypt - Player settings"),
                    QSize(571, 443)),
      m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(app::HeroineIcon({32, 64, 128}));
}

void TForm2::FormCreate() {}
