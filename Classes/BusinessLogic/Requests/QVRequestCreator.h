#pragma once

#include "Classes/BusinessLogic/Requests/QVRequest.h"

#include <concepts>
#include <memory>
#include <optional>

// Hands out requests wired to the session, the default headers, the response validator and the
// request-errors handler. Only request classes can be asked for: anything else does not compile.
class QVRequestCreator {
public:
    virtual ~QVRequestCreator() = default;

    // On the shared session of the API base URL.
    template <std::derived_from<QVRequest> T> std::shared_ptr<T> requestWithClass() {
        auto request = std::make_shared<T>();
        configureRequest(*request, std::nullopt);
        return request;
    }
    // On a session of its own for `baseURL`; it leaves the shared session's headers alone.
    template <std::derived_from<QVRequest> T>
    std::shared_ptr<T> requestWithClassAndBaseURL(const platform::URL& baseURL) {
        auto request = std::make_shared<T>();
        configureRequest(*request, baseURL);
        return request;
    }
    // Removes the lasting "Authorization" value from the shared session.
    virtual void reset() = 0;

    virtual void configureRequest(QVRequest& request,
                                  const std::optional<platform::URL>& baseURL) = 0;
};
