#include "app/Program.h"

#include "browser/Unit4.h"
#include "browser/WebPageScreen.h"
#include "kit/Handler.h"
#include "player/Unit2.h"
#include "player/Unit5.h"
#include "readme/Unit3.h"
#include "tablet/Unit1.h"
#include "tablet/Unit6.h"

namespace app {

Program::Program(platform::Services& services, std::function<void(const QString&)> trace)
    : m_services(services), m_trace(std::move(trace))
{
    step(QStringLiteral("Form1"), [&] { Form1 = std::make_unique<TForm1>(services); });
    step(QStringLiteral("Form1.FormCreate"), [&] { Form1->FormCreate(); });
    step(QStringLiteral("Form2"), [&] { Form2 = std::make_unique<TForm2>(services); });
    step(QStringLiteral("Form2.FormCreate"), [&] { Form2->FormCreate(); });
    step(QStringLiteral("Form4"), [&] { Form4 = std::make_unique<TForm4>(services); });
    step(QStringLiteral("Form3"), [&] { Form3 = std::make_unique<TForm3>(); });
    step(QStringLiteral("Form3.FormCreate"), [&] { Form3->FormCreate(); });
    step(QStringLiteral("Form5"), [&] { Form5 = std::make_unique<TForm5>(); });
    step(QStringLiteral("Form6"), [&] { Form6 = std::make_unique<TForm6>(); });
    step(QStringLiteral("Form6.FormCreate"), [&] { Form6->FormCreate(); });

    // The gate opens the tablet's web page screen.
    if (Form1 && Form4)
        Form4->LinkWebPage(Form1->Webpage);
    if (Form1)
        Form1->SetLinks({Form6.get(), Form4.get(),
                         [this] { return std::unique_ptr<QDialog>(NewPlayerSettings()); }});
}

Program::~Program() = default;

void Program::step(const QString& what, const std::function<void()>& action)
{
    kit::RunGuarded(m_services.errors, [&] {
        if (m_trace)
            m_trace(what);
        action();
    });
}

std::unique_ptr<TForm2> Program::NewPlayerSettings()
{
    auto window = std::make_unique<TForm2>(m_services);
    kit::RunGuarded(m_services.errors, [&] { window->FormCreate(); });
    return window;
}

} // namespace app
