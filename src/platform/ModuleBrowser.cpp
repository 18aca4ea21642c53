// The browser service the program holds: it prepares for the engine and loads the browser
// module the first time a browser control is needed, so that a start which never shows a
// web page pays nothing for the engine.
#include "platform/BrowserEngine.h"
#include "platform/BrowserModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"

namespace platform {

namespace {

class ModuleBrowser : public Browser {
public:
    std::unique_ptr<BrowserView> CreateView(QWidget* parent) override
    {
        const QString module = QString::fromLatin1(kBrowserModule);
        if (!ModuleLoaded(module)) {
            DisableBrowserSandboxWhereItCannotRun();
            ProvideSharedGlContext();
        }
        Browser* engine = nullptr;
        try {
            engine = &LoadModule<Browser>(module);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("The web browser cannot be started. ") +
                                     error.what());
        }
        return engine->CreateView(parent);
    }
};

} // namespace

std::unique_ptr<Browser> MakeSystemBrowser()
{
    return std::make_unique<ModuleBrowser>();
}

} // namespace platform
