#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"
#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/HTTPMethod.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class HTTPSession;
class HTTPTask;
class MultipartForm;
struct HTTPRequest;
struct HTTPResponse;
} // namespace platform

class QVBasePathComponents;
class QVRequestDelegate;
class QVRequestHeaders;
class QVRequestParameters;
class QVResponseValidating;
struct QVRequestEndpoint;

// One call of the REST server. The request creator wires it (session, headers, validator, error
// hook); the caller sets parameters and path components and performs it once. Every completion
// runs exactly once on the main queue, including when the error hook takes the answer over: the
// caller then receives a cancellation (kURLErrorCancelled), which callers ignore.
class QVRequest : public std::enable_shared_from_this<QVRequest> {
public:
    using Success = std::function<void(const platform::HTTPResponse& response)>;
    using Failure =
        std::function<void(const platform::HTTPResponse& response, const QVError& error)>;

    virtual ~QVRequest() = default;

    // Deliver the raw answer: no validation and no error hook.
    bool shouldSkeepValidation = false;
    std::shared_ptr<platform::HTTPSession> sessionManager;
    std::shared_ptr<QVResponseValidating> responseValidator;
    std::shared_ptr<QVRequestParameters> parameters;
    std::shared_ptr<QVRequestHeaders> headers;
    std::shared_ptr<QVBasePathComponents> pathComponents;
    std::weak_ptr<QVRequestDelegate> delegate;
    // "Authorization" and "QV-DeviceId" go only to this base URL's origin, and without it nowhere.
    std::optional<platform::URL> apiBaseURL;

    // The method name in any letter case: GET, POST, PUT, PATCH or DELETE. Any other name throws
    // std::invalid_argument("Method not supported") and sends nothing.
    void performWithMethodPathCompletionBlock(std::string_view method, const std::string& path,
                                              QVRequestCompletion completion);
    // The one way every request that is not multipart goes out; the blocks run on the main queue.
    void performWithMethodPathSuccessFailure(std::string_view method, const std::string& path,
                                             Success success, Failure failure);
    // A multipart/form-data upload: the parameters as form fields, then the parts their body
    // construction block appends. Parameters without such a block complete with nothing at once.
    void performMultipartWithMethodPathCompletionBlock(std::string_view method,
                                                       const std::string& path,
                                                       QVRequestCompletion completion);
    // The running call ends with kURLErrorCancelled.
    void cancel();
    // Seconds since the request last went out through performWithMethodPathSuccessFailure (0
    // before); services report it to analytics as the request's duration.
    double timeIntervalSincePerformDate() const;
    std::shared_ptr<platform::HTTPTask> currentTask() const;

protected:
    // Fills the endpoint's placeholders from `pathComponents` and sends it. A refused value ends
    // the call with kQVRequestInvalidPathComponentError before anything is sent.
    void performEndpoint(const QVRequestEndpoint& endpoint, QVRequestCompletion completion);

private:
    Success successBlock(QVRequestCompletion completion);
    void handleErorForTaskWithResponseObjectAndStatusCompletionBlock(
        QVError error, const platform::HTTPResponse& response,
        std::shared_ptr<const platform::JSONDocument> responseObject,
        std::shared_ptr<QVResponseStatus> status, const QVRequestCompletion& completion);
    // Writes the headers into the session and builds the HTTP request from one snapshot.
    platform::HTTPRequest
    makeHTTPRequest(platform::HTTPMethod method, const std::string& path,
                    const std::function<void(platform::MultipartForm&)>& multipartBody);
    void start(platform::HTTPRequest request, Success success, Failure failure);

    mutable std::mutex taskMutex_;
    std::shared_ptr<platform::HTTPTask> currentTask_;
    std::optional<QVDate> performDate_;
};
