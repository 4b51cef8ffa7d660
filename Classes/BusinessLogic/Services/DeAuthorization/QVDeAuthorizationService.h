#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <functional>
#include <optional>

// Passes the application-wide request events on to one observer block per event.
class QVDeAuthorizationService {
public:
    using DeAuthorizationBlock = std::function<void()>;
    using UpdateBlock =
        std::function<void(const QVError& error, const std::optional<platform::URL>& downloadURL)>;

    virtual ~QVDeAuthorizationService() = default;

    // Each keeps its block (a later call replaces it) and makes the service the output of the
    // request-errors handler.
    virtual void observeDeAuthorizationWithBlock(DeAuthorizationBlock block) = 0;
    virtual void observeUpdateAvailableWithBlock(UpdateBlock block) = 0;
    virtual void observeUpdateRequiredWithBlock(UpdateBlock block) = 0;
};
