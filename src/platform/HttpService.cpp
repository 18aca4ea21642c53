// The counter request the program is built with. It stands in for the real one of the HTTP
// module and loads the module the first time the program asks the web site: a start pays
// nothing for Qt Network.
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

    // Throws, naming the module and the loader's reason, when the module cannot be loaded:
    // the player then learns why the counter cannot be asked.
    std::string Get(const std::string& address) override
    {
        HttpModule& module = LoadModule<HttpModule>();
        // One busy wait for the whole request, so the cursor stays busy between its steps.
        BusyWait busy;
        return module.CreateHttp(m_limits, [&busy](QEventLoop& loop) { busy.Run(loop); })
            ->Get(address);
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
