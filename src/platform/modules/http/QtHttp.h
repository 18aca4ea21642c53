// The real counter request, over Qt Network (see QtHttp.cpp).
#pragma once

#include "platform/HttpModule.h"

namespace platform::modules::http {

class QtHttp final : public platform::Http {
public:
    QtHttp(platform::HttpLimits limits, platform::HttpModule::Wait wait)
        : m_limits(limits), m_wait(std::move(wait))
    {
    }

    std::string Get(const std::string& address) override;

private:
    platform::HttpLimits m_limits;
    platform::HttpModule::Wait m_wait;
};

} // namespace platform::modules::http
