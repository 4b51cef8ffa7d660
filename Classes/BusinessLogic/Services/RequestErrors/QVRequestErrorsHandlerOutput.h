#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <optional>

// Hears of the request errors that concern the whole application.
class QVRequestErrorsHandlerOutput {
public:
    virtual ~QVRequestErrorsHandlerOutput() = default;

    // A request was answered with HTTP 401: the session is no longer valid.
    virtual void didReceiveNoAuthError() = 0;
    virtual void
    didReceiveVersionUpdateAvailableErrorWithURL(const QVError& error,
                                                 const std::optional<platform::URL>& url) = 0;
    virtual void
    didReceiveVersionUpdateRequiredErrorWithURL(const QVError& error,
                                                const std::optional<platform::URL>& url) = 0;
};
