// The one HTTP request the program makes itself: a GET of the visitor counter.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// How long a request may take and how much it may bring back.
struct HttpLimits {
    // From the start until the request has been sent: name lookup and connection.
    std::chrono::milliseconds connectTimeout{5000};
    // From then until the whole answer has arrived.
    std::chrono::milliseconds transferTimeout{10000};
    // The largest body taken; a counter is a few bytes.
    long long maxBodyBytes = 4096;
};

class Http {
public:
    virtual ~Http() = default;

    // GETs `address` (8-bit text) and returns the body of a 2xx answer as its bytes. The
    // caller waits; meanwhile every window keeps painting but takes no input, and the
    // busy cursor shows. Throws std::runtime_error with a message for the player on any
    // failure: the connection's own description, the server's status line for an answer
    // other than 2xx (a redirect is not followed), a time-out, or an over-long body.
    virtual std::string Get(const std::string& address) = 0;
};

} // namespace platform
