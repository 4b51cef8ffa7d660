/*
 * Wires a request with default headers, error hook, validator, session and API base. Requests
 * without a base URL of their own share one session, created on first use; the others each get a
 * new one. Both kinds receive the API base, against which QVRequest decides whether credentials
 * may travel.
 */
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"

#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"
#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandler.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Net/HTTPSession.h"

namespace {

// A malformed base URL gives a session whose every request fails as a bad URL.
platform::URL parsedOrEmpty(const std::string& text) {
    auto url = platform::URL::parse(text);
    return url ? *url : *platform::URL::parse("");
}

} // namespace

QVRequestCreatorImplementation::QVRequestCreatorImplementation()
    : baseURLString(QVAPIConfig::baseURLString()) {}

void QVRequestCreatorImplementation::reset() {
    sessionManager()->removeHeaderValue("Authorization");
}

void QVRequestCreatorImplementation::configureRequest(QVRequest& request,
                                                      const std::optional<platform::URL>& baseURL) {
    request.headers = QVRequired(*this, sessionStorage, "sessionStorage").defaultHeaders();
    QVRequired(*this, requestErrorsHandler, "requestErrorsHandler");
    // The request keeps only a weak reference, so the creator's own pointer has to keep the
    // handler alive.
    request.delegate = requestErrorsHandler;
    QVRequired(*this, responseValidator, "responseValidator");
    request.responseValidator = responseValidator;
    request.sessionManager =
        baseURL ? std::make_shared<platform::HTTPSession>(*baseURL) : sessionManager();
    request.apiBaseURL = apiBaseURL();
}

std::shared_ptr<platform::HTTPSession> QVRequestCreatorImplementation::sessionManager() {
    // The lock lets simultaneous first callers end up with the same session. baseURLString is read
    // for it just once, so it must be set before the first use.
    std::lock_guard lock(mutex_);
    if (!sessionManager_) {
        sessionManager_ = std::make_shared<platform::HTTPSession>(parsedOrEmpty(baseURLString));
    }
    return sessionManager_;
}

// A malformed base gives nothing, and QVRequest then strips the credential headers.
std::optional<platform::URL> QVRequestCreatorImplementation::apiBaseURL() const {
    return platform::URL::parse(baseURLString);
}
