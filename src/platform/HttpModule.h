// What the HTTP module offers the program: the counter request over Qt Network, which only
// the module links (see platform/Module.h), so that a start that asks no web site maps
// nothing of the network stack. The program reaches it through the stand-in of
// HttpService.cpp.
#pragma once

#include "platform/Http.h"

#include <QtPlugin>

#include <functional>
#include <memory>

class QEventLoop;

namespace platform {

class HttpModule {
public:
    // The module's file name in the modules folder, without prefix or suffix.
    static constexpr char kModuleName[] = "azc-http";

    // How a request waits: runs `loop` until something quits it, the way the program
    // waits on its user-interface thread.
    using Wait = std::function<void(QEventLoop& loop)>;

    virtual ~HttpModule() = default;

    // GETs within `limits` (see Http), every wait of a request going through `wait`.
    virtual std::unique_ptr<Http> CreateHttp(HttpLimits limits, Wait wait) = 0;
};

} // namespace platform

#define AZC_HTTP_MODULE_IID "org.kestravale.tablet.HttpModule/1"
Q_DECLARE_INTERFACE(platform::HttpModule, AZC_HTTP_MODULE_IID)
