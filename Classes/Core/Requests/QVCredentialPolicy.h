#pragma once

#include <string_view>

namespace platform {
class URL;
}

// Which requests may carry the member's credentials, the "Authorization" and "QV-DeviceId"
// headers: only those to the API's own origin (scheme, host and port), and only over https or
// over plain http to this machine (tests and the local server).
class QVCredentialPolicy {
public:
    static bool mayCarryCredentials(const platform::URL& url, const platform::URL& apiBaseURL);
    // Header names compare without regard to ASCII case.
    static bool isCredentialHeader(std::string_view name);
};
