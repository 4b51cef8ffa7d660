/*
 * Sends a REST call and brings its outcome to one completion. The perform methods have
 * makeHTTPRequest build the request from path, parameters and headers, then start hands it to the
 * session and sorts the outcome into success or failure. A success passes through the validator;
 * validation errors and failed transfers meet in one handler, where the delegate may take them
 * over. The callbacks hold a shared pointer to the request, so a shared_ptr must own it when it is
 * performed. taskMutex_ guards only the task and the perform date, so the other fields must be set
 * before performing.
 */
#include "Classes/BusinessLogic/Requests/QVRequest.h"

#include "Classes/BusinessLogic/Requests/Headers/QVRequestHeaders.h"
#include "Classes/BusinessLogic/Requests/Parameters/QVRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestDelegate.h"
#include "Classes/BusinessLogic/Requests/QVRequestEndpoint.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Classes/Core/Requests/QVCredentialPolicy.h"
#include "Classes/Core/Requests/QVRequestPath.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Net/HTTPSession.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Goes through the five supported methods and compares without regard to case, so "post" gives
// POST.
platform::HTTPMethod methodNamed(std::string_view name) {
    using platform::HTTPMethod;
    for (HTTPMethod method : {HTTPMethod::GET, HTTPMethod::POST, HTTPMethod::PUT, HTTPMethod::PATCH,
                              HTTPMethod::DELETE}) {
        if (platform::equalsIgnoringASCIICase(platform::httpMethodName(method), name))
            return method;
    }
    throw std::invalid_argument("Method not supported");
}

platform::HTTPHeaders headerValues(const QVRequestHeaders* headers) {
    platform::HTTPHeaders values;
    if (!headers) return values;
    nlohmann::json dictionary = headers->dictionaryRepresentation();
    if (!dictionary.is_object()) return values;
    for (const auto& [name, value] : dictionary.items()) {
        // A header whose value is a number, a boolean or null is dropped, not turned into text.
        if (value.is_string()) values[name] = value.get<std::string>();
    }
    return values;
}

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// keeps bytes above 127 within what std::isspace accepts.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Ends calls that never reach the session. Going through the queue keeps the completion on the
// main queue, whichever thread performs the request.
void completeOnMainQueue(QVRequestCompletion completion, std::optional<QVError> error) {
    platform::DispatchQueue::main()->async([completion = std::move(completion), error] {
        if (completion) completion(nullptr, nullptr, error);
    });
}

} // namespace

void QVRequest::performEndpoint(const QVRequestEndpoint& endpoint, QVRequestCompletion completion) {
    auto values = pathComponents ? pathComponents->placeholderValues() : std::vector<std::string>();
    auto path = QVRequestPath::format(endpoint.path, values);
    if (path.error) {
        // A refused path bypasses validator and delegate, as there is no response to show them.
        completeOnMainQueue(std::move(completion), path.error);
        return;
    }
    std::string_view method = platform::httpMethodName(endpoint.method);
    if (endpoint.body == QVRequestEndpoint::Body::Multipart) {
        performMultipartWithMethodPathCompletionBlock(method, path.path, std::move(completion));
    } else {
        performWithMethodPathCompletionBlock(method, path.path, std::move(completion));
    }
}

void QVRequest::performWithMethodPathCompletionBlock(std::string_view method,
                                                     const std::string& path,
                                                     QVRequestCompletion completion) {
    auto failure = [self = shared_from_this(), completion](const platform::HTTPResponse& response,
                                                           const QVError& error) {
        if (self->shouldSkeepValidation) {
            if (completion) completion(nullptr, nullptr, error);
            return;
        }
        // No validator has run at this point, so the status is built here and carries just the
        // HTTP code. After a 404 that the hook leaves alone, the caller gets the error and a
        // status with statusCode 404, but no response object.
        auto status = std::make_shared<QVResponseStatus>();
        status->statusCode = response.statusCode;
        self->handleErorForTaskWithResponseObjectAndStatusCompletionBlock(error, response, nullptr,
                                                                          status, completion);
    };
    performWithMethodPathSuccessFailure(method, path, successBlock(completion), failure);
}

void QVRequest::performWithMethodPathSuccessFailure(std::string_view method,
                                                    const std::string& path, Success success,
                                                    Failure failure) {
    platform::HTTPMethod httpMethod = methodNamed(method);
    {
        // The lock must end with this block: start takes the same mutex, which is not recursive,
        // and would deadlock if it were still held.
        std::lock_guard lock(taskMutex_);
        performDate_ = platform::Clock::current()->now();
    }
    start(makeHTTPRequest(httpMethod, path, {}), std::move(success), std::move(failure));
}

void QVRequest::performMultipartWithMethodPathCompletionBlock(std::string_view method,
                                                              const std::string& path,
                                                              QVRequestCompletion completion) {
    auto body = parameters ? parameters->bodyConstructionBlock()
                           : QVRequestParameters::BodyConstructionBlock();
    // Covers unset parameters as well as ones without a block. The caller gets neither an answer
    // nor an error, so a completion must not take a missing error as proof of an upload.
    if (!body) {
        completeOnMainQueue(std::move(completion), std::nullopt);
        return;
    }
    // Resolved after the body check, so an unsupported method name throws only when there is a
    // body to send.
    platform::HTTPMethod httpMethod = methodNamed(method);
    auto failure = [self = shared_from_this(), completion](const platform::HTTPResponse& response,
                                                           const QVError& error) {
        if (self->shouldSkeepValidation) {
            if (completion) completion(nullptr, nullptr, error);
            return;
        }
        // Unlike a plain request, a failed upload passes a null status, so the completion must
        // allow for that.
        self->handleErorForTaskWithResponseObjectAndStatusCompletionBlock(error, response, nullptr,
                                                                          nullptr, completion);
    };
    // Uploads are timed like any other request.
    {
        std::lock_guard lock(taskMutex_);
        performDate_ = platform::Clock::current()->now();
    }
    start(makeHTTPRequest(httpMethod, path, body), successBlock(completion), failure);
}

void QVRequest::cancel() {
    // currentTask returns a copy and releases the lock, so the task is cancelled without
    // taskMutex_ held. Before a task is stored this does nothing.
    if (auto task = currentTask()) task->cancel();
}

double QVRequest::timeIntervalSincePerformDate() const {
    std::lock_guard lock(taskMutex_);
    if (!performDate_) return 0;
    // Keeps fractions of a second: performed at 10.0 s and asked at 12.25 s, it answers 2.25.
    return std::chrono::duration<double>(platform::Clock::current()->now() - *performDate_).count();
}

std::shared_ptr<platform::HTTPTask> QVRequest::currentTask() const {
    std::lock_guard lock(taskMutex_);
    return currentTask_;
}

QVRequest::Success QVRequest::successBlock(QVRequestCompletion completion) {
    return [self = shared_from_this(), completion](const platform::HTTPResponse& response) {
        // Without a validator the parsed answer goes out as it came, with a null status.
        if (self->shouldSkeepValidation || !self->responseValidator) {
            if (completion) completion(response.document, nullptr, std::nullopt);
            return;
        }
        // The callback captures by reference, so the validator must run it before returning. The
        // document it receives is null for a blank body, which start counts as a success.
        self->responseValidator->validateResponseCompletion(
            response.document.get(),
            [&](std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
                if (error) {
                    self->handleErorForTaskWithResponseObjectAndStatusCompletionBlock(
                        *error, response, response.document, status, completion);
                } else if (completion) {
                    completion(response.document, status, std::nullopt);
                }
            });
    };
}

void QVRequest::handleErorForTaskWithResponseObjectAndStatusCompletionBlock(
    QVError error, const platform::HTTPResponse& response,
    std::shared_ptr<const platform::JSONDocument> responseObject,
    std::shared_ptr<QVResponseStatus> status, const QVRequestCompletion& completion) {
    std::optional<QVError> hookError = std::move(error);
    auto hook = delegate.lock();
    // The hook runs even when there is no completion, which is why that check comes after it. An
    // expired delegate counts as not having handled the error.
    bool handled = hook && hook->handleErrorForRequestFromTask(hookError, *this, response);
    if (!completion) return;
    if (handled) {
        // The hook has acted for the member; the caller is released, never left waiting.
        completion(nullptr, nullptr, platform::URLError::withCode(platform::kURLErrorCancelled));
        return;
    }
    // A hook that clears the error but returns false makes the call end here without an error.
    completion(std::move(responseObject), std::move(status), std::move(hookError));
}

platform::HTTPRequest
QVRequest::makeHTTPRequest(platform::HTTPMethod method, const std::string& path,
                           const QVRequestParameters::BodyConstructionBlock& body) {
    if (!sessionManager) throw std::logic_error("The request has no session manager");
    nlohmann::json parameterValues =
        parameters ? parameters->dictionaryRepresentation() : nlohmann::json();
    platform::HTTPHeaders updates = headerValues(headers.get());
    platform::HTTPRequest request =
        body ? sessionManager->makeMultipartRequest(method, path, parameterValues, body, updates)
             : sessionManager->makeRequest(method, path, parameterValues, updates);
    auto url = platform::URL::parse(request.url);
    // Judges the URL as finally built, not the path passed in. A missing base, an unreadable URL
    // or a refusal by the policy each strip the credential headers from this request.
    if (!apiBaseURL || !url || !QVCredentialPolicy::mayCarryCredentials(*url, *apiBaseURL)) {
        std::erase_if(request.headers, [](const auto& header) {
            return QVCredentialPolicy::isCredentialHeader(header.first);
        });
    } else {
        // A followed redirect could take the credentials to an origin this check has not seen.
        request.followsRedirects = false;
    }
    return request;
}

void QVRequest::start(platform::HTTPRequest request, Success success, Failure failure) {
    auto task = sessionManager->startTask(
        std::move(request),
        [success = std::move(success), failure = std::move(failure)](
            const platform::HTTPResponse& response, std::optional<QVError> error) {
            if (error) {
                failure(response, *error);
            } else if (!response.document && !isBlank(response.body)) {
                // A body such as "<html>" that gave no document fails here, while an empty body or
                // a lone line break goes on as a success with a null document.
                failure(response,
                        platform::URLError::withCode(platform::kURLErrorCannotParseResponse,
                                                     "The answer is not JSON."));
            } else {
                success(response);
            }
        });
    // Taken only after startTask returns, so the session is never called under the lock.
    // Performing again replaces the stored task, and cancel then reaches only the newer one.
    std::lock_guard lock(taskMutex_);
    currentTask_ = std::move(task);
}
