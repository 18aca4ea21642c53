// What the HTTP module offers the program: the counter request over Qt Network, which
// the program loads only when it first asks the web site. Only this interface and Http.h
// are shared with the module (see Module.h).
#pragma once

#include "platform/Http.h"

#include <QtPlugin>

#include <functional>
#include <string>

class QEventLoop;

namespace platform {

inline constexpr char kHttpModuleName[] = "azc-http";

class HttpModule {
public:
    virtual ~HttpModule() = default;
    // Http::Get within `limits`. `wait` runs `loop` until the answer is complete, the way
    // the program waits on its user-interface thread.
    virtual std::string Get(const std::string& address, const HttpLimits& limits,
                            const std::function<void(QEventLoop& loop)>& wait) = 0;
};

} // namespace platform

#define AZC_HTTP_MODULE_IID "azurecrypt.tablet.HttpModule/1"
Q_DECLARE_INTERFACE(platform::HttpModule, AZC_HTTP_MODULE_IID)
