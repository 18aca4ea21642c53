// The HTTP module's entry point: the program loads this plugin the first time it asks the
// web site, and asks it for the real request.
#include "platform/HttpModule.h"

#include "QtHttp.h"

namespace platform::modules::http {

class HttpPlugin final : public QObject, public platform::HttpModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AZC_HTTP_MODULE_IID)
    Q_INTERFACES(platform::HttpModule)

public:
    std::unique_ptr<platform::Http> CreateHttp(platform::HttpLimits limits, Wait wait) override
    {
        return std::make_unique<QtHttp>(limits, std::move(wait));
    }
};

} // namespace platform::modules::http

#include "HttpPlugin.moc"
