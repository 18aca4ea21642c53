#include "app/Program.h"

#include "browser/Unit4.h"
#include "kit/Handler.h"
#include "player/Unit2.h"
#include "player/Unit5.h"
#include "readme/Unit3.h"
#include "settings/FrontEndConfig.h"
#include "tablet/Unit1.h"
#include "tablet/Unit6.h"
#include "tablet/WebPageScreen.h"

#include <QApplication>

#include <cstdlib>

namespace app {

Program::Program(platform::Services& services, std::function<void(const QString&)> trace)
    : m_services(services), m_trace(std::move(trace))
{
    // A window's steps after its making run only when it was made: a failed constructor
    // leaves its pointer null.
    step(QStringLiteral("Form1"), [&] { m_form1 = std::make_unique<TForm1>(services); });
    if (m_form1)
        step(QStringLiteral("Form1.FormCreate"), [&] { m_form1->FormCreate(); });
    step(QStringLiteral("Form2"), [&] { m_form2 = std::make_unique<TForm2>(services); });
    if (m_form2)
        step(QStringLiteral("Form2.FormCreate"), [&] { m_form2->FormCreate(); });
    // The password window works the tablet's web page screen through a narrow link.
    step(QStringLiteral("Form4"), [&] {
        m_form4 = std::make_unique<TForm4>(services, m_form1 ? m_form1->Webpage : nullptr);
    });
    step(QStringLiteral("Form3"), [&] { m_form3 = std::make_unique<TForm3>(TabletMusic()); });
    if (m_form3)
        step(QStringLiteral("Form3.FormCreate"), [&] { m_form3->FormCreate(); });
    step(QStringLiteral("Form5"), [&] {
        const gamefolder::FrontEndConfig config =
            gamefolder::LoadFrontEndConfig(QCoreApplication::applicationDirPath().toStdString());
        m_form5 = std::make_unique<TForm5>(services.errors,
                                           QString::fromStdString(config.contactAddress));
    });
    step(QStringLiteral("Form6"), [&] { m_form6 = std::make_unique<TForm6>(); });
    if (m_form6)
        step(QStringLiteral("Form6.FormCreate"), [&] { m_form6->FormCreate(); });
    link();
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

void Program::link()
{
    if (!m_form1)
        return;
    TForm1* tablet = m_form1.get();
    platform::ErrorPresenter& errors = m_services.errors;

    if (TForm6* graphicsInfo = m_form6.get()) {
        kit::ConnectHandler(tablet, &TForm1::graphicsInfoShowRequested, graphicsInfo, errors,
                            &TForm6::ShowInFront);
        kit::ConnectHandler(tablet, &TForm1::graphicsInfoCloseRequested, graphicsInfo, errors,
                            &TForm6::close);
    }
    if (TForm4* password = m_form4.get())
        kit::ConnectHandler(tablet, &TForm1::passwordWindowRequested, password, errors,
                            &TForm4::exec);
    if (TForm3* readMe = m_form3.get())
        kit::ConnectHandler(tablet, &TForm1::readMeRequested, readMe, errors, &TForm3::exec);
    kit::ConnectHandler(tablet, &TForm1::playerSettingsRequested, tablet, errors,
                        [this] { ShowPlayerSettings(); });
    if (TForm3* readMe = m_form3.get())
        kit::ConnectHandler(tablet, &TForm1::readMeRequested, readMe, errors, &TForm3::exec);
}

std::function<platform::MediaPlayer*()> Program::TabletMusic() const
{
    // The read-me's space key switches the tablet's player, which the tablet makes only
    // when the read-me first opens; so the link asks for it at each key.
    if (!m_form1)
        return {};
    return [tablet = m_form1.get()] { return tablet->MediaPlayer1.get(); };
}

void Program::ShowPlayerSettings()
{
    // Destroyed when this returns, whatever happens while it shows. A failed create
    // handler is shown and the window still opens, as at start-up.
    const auto window = std::make_unique<TForm2>(m_services);
    if (TForm5* registration = m_form5.get())
        kit::ConnectHandler(window.get(), &TForm2::registrationRequested, registration,
                            m_services.errors, &TForm5::ShowRegistration);
    kit::RunGuarded(m_services.errors, [&] { window->FormCreate(); });
    window->exec();
}

int Program::Run()
{
    if (!m_form1)
        return EXIT_FAILURE;
    QObject::connect(m_form1.get(), &TForm1::closed, qApp, &QCoreApplication::quit);
    m_form1->show();
    return QApplication::exec();
}

} // namespace app
