/*
 * Sorts a server answer into status and error. Unusable shapes end early with a 415 error, arrays
 * pass without a status, and objects have their "version" and "status" blocks mapped and weighed
 * against each other. Each path runs the completion exactly once.
 */
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"

#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionInfo.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

QVError invalidResponseError(std::string_view description) {
    return QVError{QVResponseValidatorErrorDomain,
                   kQVResponseValidatorInvalidResponseError,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString(description)}}};
}

// The message and the code word are copied only when the server sent them, so readers of the error
// must expect either key to be missing.
QVError statusError(const QVResponseStatus& status) {
    QVError error{QVResponseValidatorErrorDomain, kQVResponseValidatorStatusError, {}};
    if (status.message) error.userInfo[kQVLocalizedDescriptionKey] = *status.message;
    if (status.code) error.userInfo[QVResponseValidatorErrorCode] = *status.code;
    return error;
}

// An absent block reads as an empty object, so an answer without "version" leaves the update flags
// at false.
platform::JSONView block(platform::JSONView object, std::string_view key) {
    // Never destroyed: answers are validated on a worker, which may still be validating while the
    // process exits and destroys its statics.
    static const auto* empty = new nlohmann::json(nlohmann::json::object());
    return object.find(key).value_or(platform::JSONView(*empty));
}

} // namespace

void QVResponseValidator::validateResponseCompletion(const platform::JSONDocument* responseObject,
                                                     const Completion& completion) {
    if (!responseObject || responseObject->root().isNull()) {
        completion(nullptr, invalidResponseError("ResponseObject is nil"));
        return;
    }
    const platform::JSONView answer = responseObject->root();
    // A top-level array has no named blocks to check, so success here comes with a null status.
    if (answer.isArray()) {
        completion(nullptr, std::nullopt);
        return;
    }
    if (!answer.isObject()) {
        completion(nullptr, invalidResponseError("ResponseObject not a dictionary or array"));
        return;
    }
    auto version = BaseObject::objectWithProperties<QVVersionInfo>(block(answer, "version"));
    auto status = BaseObject::objectWithProperties<QVResponseStatus>(block(answer, "status"));
    std::optional<QVError> error =
        QVRequired(*this, versionChecker, "versionChecker").validateVersionInfo(*version);
    bool updateRequired =
        error && error->is(kQVApplicationErrorDomain, kQVVersionUpdateRequiredError);
    // Example: a failing status with an available update (-312) becomes a -1 error carrying the
    // update's message and URL; with a required update (-313), that error stays as it is.
    if (!updateRequired && !status->isSuccess) {
        auto failure = statusError(*status);
        if (error) {
            failure.userInfo[QVVersionCheckerUpdateAvailableMessageKey] =
                error->localizedDescription();
            if (auto url = error->userInfo.find(QVVersionCheckerURLKey);
                url != error->userInfo.end())
                failure.userInfo[QVVersionCheckerURLKey] = url->second;
        }
        error = failure;
    }
    // The status goes along even with an error, and a successful status can still arrive with the
    // -312 error.
    completion(status, error);
}
