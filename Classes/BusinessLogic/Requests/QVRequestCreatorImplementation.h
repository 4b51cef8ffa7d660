#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"

#include <memory>
#include <mutex>
#include <string>

class QVRequestErrorsHandler;
class QVResponseValidating;
class QVSessionStorage;

class QVRequestCreatorImplementation final : public QVRequestCreator {
public:
    std::shared_ptr<QVRequestErrorsHandler> requestErrorsHandler;
    std::shared_ptr<QVResponseValidating> responseValidator;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    // The API base URL; credentials go only to its origin.
    std::string baseURLString;

    QVRequestCreatorImplementation();

    void reset() override;
    void configureRequest(QVRequest& request, const std::optional<platform::URL>& baseURL) override;

    // Created on first use on `baseURLString`, then kept for the life of the creator.
    std::shared_ptr<platform::HTTPSession> sessionManager();

private:
    std::optional<platform::URL> apiBaseURL() const;

    std::mutex mutex_;
    std::shared_ptr<platform::HTTPSession> sessionManager_;
};
