// The browser the program is built with. It stands in for the real one of the browser
// module: it prepares for the engine and loads the module the first time a browser control
// is needed, so that a start which never shows a web page pays nothing for the engine.
#include "platform/BrowserEngine.h"
#include "platform/BrowserModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"

namespace platform {

namespace {

class LateLoadedBrowser final : public Browser {
public:
    std::unique_ptr<BrowserView> CreateView(QWidget* parent) override
    {
        return real().CreateView(parent);
    }

private:
    Browser& real()
    {
        if (m_real)
            return *m_real;
        if (!ModuleLoaded<BrowserModule>()) {
            DisableBrowserSandboxWhereItCannotRun();
            ProvideSharedGlContext();
        }
        try {
            m_real = LoadModule<BrowserModule>().CreateBrowser();
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("The web browser cannot be started. ") +
                                     error.what());
        }
        return *m_real;
    }

    std::unique_ptr<Browser> m_real;
};

} // namespace

std::unique_ptr<Browser> MakeSystemBrowser()
{
    return std::make_unique<LateLoadedBrowser>();
}

} // namespace platform
