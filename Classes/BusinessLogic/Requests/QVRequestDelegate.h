#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>

class QVRequest;

namespace platform {
struct HTTPResponse;
}

// The error hook every failed request passes through before its caller hears of it.
class QVRequestDelegate {
public:
    virtual ~QVRequestDelegate() = default;

    // `taskResponse` is what the request's task received (status 0 when no answer came). The
    // hook may replace or clear the error; true when it has handled the error itself.
    virtual bool handleErrorForRequestFromTask(std::optional<QVError>& error, QVRequest& request,
                                               const platform::HTTPResponse& taskResponse) = 0;
};
