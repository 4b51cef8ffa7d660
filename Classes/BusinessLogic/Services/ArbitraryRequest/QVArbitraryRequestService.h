#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Platform/Foundation/JSONDocument.h"

#include <memory>
#include <string>

class QVResponseStatus;

namespace platform {
class URL;
}

// POSTs to a path under any base URL, without parameters.
class QVArbitraryRequestService {
public:
    // (response object, envelope status, error).
    using Completion = QVCompletion<std::shared_ptr<const platform::JSONDocument>,
                                    std::shared_ptr<QVResponseStatus>>;

    virtual ~QVArbitraryRequestService() = default;

    virtual void performRequestWithBaseURLPathCompletion(const platform::URL& baseURL,
                                                         const std::string& path,
                                                         Completion completion) = 0;
};
