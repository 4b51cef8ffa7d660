/*
 * Stores one block for each of three events (lost authorization, update available, update
 * required) and runs it when the request errors handler reports that event. Registering a block
 * first stores it under the mutex and then makes this service the handler's output, so an event
 * that follows finds the block in place.
 */
#include "Classes/BusinessLogic/Services/DeAuthorization/QVDeAuthorizationServiceImplementation.h"

#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandler.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

void QVDeAuthorizationServiceImplementation::observeDeAuthorizationWithBlock(
    DeAuthorizationBlock block) {
    {
        std::lock_guard lock(mutex_);
        deAuthorizationBlock_ = std::move(block);
    }
    becomeOutput();
}

void QVDeAuthorizationServiceImplementation::observeUpdateAvailableWithBlock(UpdateBlock block) {
    {
        std::lock_guard lock(mutex_);
        updateAvailableBlock_ = std::move(block);
    }
    becomeOutput();
}

void QVDeAuthorizationServiceImplementation::observeUpdateRequiredWithBlock(UpdateBlock block) {
    {
        std::lock_guard lock(mutex_);
        updateRequiredBlock_ = std::move(block);
    }
    becomeOutput();
}

void QVDeAuthorizationServiceImplementation::didReceiveNoAuthError() {
    DeAuthorizationBlock block;
    {
        std::lock_guard lock(mutex_);
        // The block is copied under the lock and run after it is released: a block that registers
        // another one would otherwise lock the non-recursive mutex twice.
        block = deAuthorizationBlock_;
    }
    if (block) block();
}

void QVDeAuthorizationServiceImplementation::didReceiveVersionUpdateAvailableErrorWithURL(
    const QVError& error, const std::optional<platform::URL>& url) {
    UpdateBlock block;
    {
        std::lock_guard lock(mutex_);
        block = updateAvailableBlock_;
    }
    if (block) block(error, url);
}

void QVDeAuthorizationServiceImplementation::didReceiveVersionUpdateRequiredErrorWithURL(
    const QVError& error, const std::optional<platform::URL>& url) {
    UpdateBlock block;
    {
        std::lock_guard lock(mutex_);
        block = updateRequiredBlock_;
    }
    if (block) block(error, url);
}

void QVDeAuthorizationServiceImplementation::becomeOutput() {
    // shared_from_this needs a shared_ptr to own this service already; on a stack object it throws
    // std::bad_weak_ptr.
    QVRequired(*this, requestErrorsHandler, "requestErrorsHandler").setOutput(shared_from_this());
}
