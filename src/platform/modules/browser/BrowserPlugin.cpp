// The browser module's entry point: the program loads this plugin the first time a browser
// control is needed, after it has prepared what the engine needs (platform/BrowserEngine.h),
// and asks it for the real browser.
#include "platform/BrowserModule.h"

#include "WebEngineBrowser.h"

namespace platform::modules::browser {

class BrowserPlugin final : public QObject, public platform::BrowserModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_BROWSER_MODULE_IID)
    Q_INTERFACES(platform::BrowserModule)

public:
    std::unique_ptr<platform::Browser> CreateBrowser() override
    {
        return std::make_unique<WebEngineBrowser>();
    }
};

} // namespace platform::modules::browser

#include "BrowserPlugin.moc"
