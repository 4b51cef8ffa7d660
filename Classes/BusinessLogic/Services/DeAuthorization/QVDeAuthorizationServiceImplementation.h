/*
 * Declares a service that is both the place where blocks are registered and the output that
 * receives the request errors, so the two sides meet in its three stored blocks. Registering a
 * block is also what attaches the service to the handler; until then it gets no events through it.
 */
#pragma once

#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationService.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerOutput.h"

#include <memory>
#include <mutex>

class QVRequestErrorsHandler;

// An event without a block is dropped. The handler holds this service weakly: whoever registers
// keeps it alive.
class QVDeAuthorizationServiceImplementation final
    : public QVDeAuthorizationService,
      public QVRequestErrorsHandlerOutput,
      public std::enable_shared_from_this<QVDeAuthorizationServiceImplementation> {
public:
    // Must be set before the first observe call, which uses it at once.
    std::shared_ptr<QVRequestErrorsHandler> requestErrorsHandler;

    void observeDeAuthorizationWithBlock(DeAuthorizationBlock block) override;
    void observeUpdateAvailableWithBlock(UpdateBlock block) override;
    void observeUpdateRequiredWithBlock(UpdateBlock block) override;

    void didReceiveNoAuthError() override;
    void
    didReceiveVersionUpdateAvailableErrorWithURL(const QVError& error,
                                                 const std::optional<platform::URL>& url) override;
    void
    didReceiveVersionUpdateRequiredErrorWithURL(const QVError& error,
                                                const std::optional<platform::URL>& url) override;

private:
    void becomeOutput();

    // Guards the three blocks below, but not requestErrorsHandler.
    std::mutex mutex_;
    DeAuthorizationBlock deAuthorizationBlock_;
    UpdateBlock updateAvailableBlock_;
    UpdateBlock updateRequiredBlock_;
};
