// The counter request: the HTTP module, loaded the first time the program asks the web
// site, so that a start pays nothing for Qt Network.
#include "platform/BusyWait.h"
#include "platform/HttpModule.h"
#include "platform/Module.h"
#include "platform/SystemServices.h"

#include <QEventLoop>

namespace platform {

namespace {

class LateLoadedHttp final : public Http {
public:
    explicit LateLoadedHttp(HttpLimits limits) : m_limits(limits) {}

    std::string Get(const std::string& address) override
    {
        return LoadModule<HttpModule>(QString::fromLatin1(kHttpModuleName))
            .Get(address, m_limits, [](QEventLoop& loop) {
                BusyWait busy;
                busy.Run(loop);
            });
    }

private:
    HttpLimits m_limits;
};

} // namespace

std::unique_ptr<Http> MakeSystemHttp(HttpLimits limits)
{
    return std::make_unique<LateLoadedHttp>(limits);
}

} // namespace platform
