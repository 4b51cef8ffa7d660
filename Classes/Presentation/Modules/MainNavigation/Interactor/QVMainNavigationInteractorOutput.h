/*
 * Declares the three events the interactor forwards: a refused session, an available update and a
 * required one.
 */
#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <optional>

// The application-wide request events, as the root navigation hears them.
class QVMainNavigationInteractorOutput {
public:
    virtual ~QVMainNavigationInteractorOutput() = default;

    virtual void didTriggerDeAuthorizeEvent() = 0;
    // The address is optional, so a receiver has to cope with an update event that offers nothing
    // to open.
    virtual void
    didTriggerUpdateAvailableEventWithErrorAndURL(const QVError& error,
                                                  const std::optional<platform::URL>& url) = 0;
    virtual void
    didTriggerUpdateRequiredEventWithErrorAndURL(const QVError& error,
                                                 const std::optional<platform::URL>& url) = 0;
};
