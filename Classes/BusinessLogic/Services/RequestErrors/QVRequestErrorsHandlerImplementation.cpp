/*
 * Sorts the error of a finished request into application-wide events and tells the caller, through
 * the return value and the error itself, what is left to handle. The error is logged first, then a
 * 401 status is checked, then the two update errors, and last an update notice attached to some
 * other error. A mutex guards the weak output, which is promoted to a strong pointer once per
 * error.
 */
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerImplementation.h"

#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandlerOutput.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Net/HTTPResponse.h"

namespace {

constexpr int64_t kHTTPUnauthorized = 401;

// Gives no URL when the error's user info has no entry under the checker's key.
std::optional<platform::URL> downloadURL(const QVError& error) {
    auto found = error.userInfo.find(QVVersionCheckerURLKey);
    if (found == error.userInfo.end()) return std::nullopt;
    return platform::URL::parse(found->second);
}

} // namespace

std::shared_ptr<QVRequestErrorsHandlerOutput> QVRequestErrorsHandlerImplementation::output() const {
    // The lock covers just the promotion to a strong pointer. The events are sent after it is
    // released, so an output may call setOutput from inside an event without blocking on this
    // non-recursive mutex.
    std::lock_guard lock(mutex_);
    return output_.lock();
}

void QVRequestErrorsHandlerImplementation::setOutput(
    const std::shared_ptr<QVRequestErrorsHandlerOutput>& output) {
    std::lock_guard lock(mutex_);
    output_ = output;
}

bool QVRequestErrorsHandlerImplementation::handleErrorForRequestFromTask(
    std::optional<QVError>& error, QVRequest&, const platform::HTTPResponse& taskResponse) {
    if (!error) return false;
    if (logsService) logsService->logError(*error);
    auto receiver = output();
    // The status decides before the error's own code does, and the request counts as handled even
    // when no output is there to hear of it.
    if (taskResponse.statusCode == kHTTPUnauthorized) {
        if (receiver) receiver->didReceiveNoAuthError();
        return true;
    }
    if (error->is(kQVApplicationErrorDomain, kQVVersionUpdateAvailableError)) {
        if (receiver)
            receiver->didReceiveVersionUpdateAvailableErrorWithURL(*error, downloadURL(*error));
        // Clearing comes after the event, which still reads the error. With the error gone and
        // false returned, the request goes on as if it had succeeded.
        error.reset();
        return false;
    }
    if (error->is(kQVApplicationErrorDomain, kQVVersionUpdateRequiredError)) {
        if (receiver)
            receiver->didReceiveVersionUpdateRequiredErrorWithURL(*error, downloadURL(*error));
        return true;
    }
    // Any other error can carry an update message too. The output then gets a separate error built
    // from that message and the URL, if there is one, while the original error stays untouched for
    // the caller.
    if (auto message = error->userInfo.find(QVVersionCheckerUpdateAvailableMessageKey);
        message != error->userInfo.end() && receiver) {
        QVError update{kQVApplicationErrorDomain,
                       kQVVersionUpdateAvailableError,
                       {{kQVLocalizedDescriptionKey, message->second}}};
        if (auto url = error->userInfo.find(QVVersionCheckerURLKey); url != error->userInfo.end())
            update.userInfo[QVVersionCheckerURLKey] = url->second;
        receiver->didReceiveVersionUpdateAvailableErrorWithURL(update, downloadURL(update));
    }
    return false;
}
