#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"

#include <string>

namespace platform {
class URL;
}

// POSTs to a path under any base URL, without parameters.
class QVArbitraryRequestService {
public:
    virtual ~QVArbitraryRequestService() = default;

    virtual void performRequestWithBaseURLPathCompletion(const platform::URL& baseURL,
                                                         const std::string& path,
                                                         QVRequestCompletion completion) = 0;
};
