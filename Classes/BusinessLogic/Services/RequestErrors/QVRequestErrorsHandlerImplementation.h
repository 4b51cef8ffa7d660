#pragma once

#include "Classes/BusinessLogic/Services/RequestErrors/QVRequestErrorsHandler.h"

#include <memory>
#include <mutex>

class QVCrashlyticsErrorLogsService;

// Records every request error and turns a lost session (HTTP 401) and the two update errors into
// events for its output. The lost session and a required update are handled here: the caller
// only hears that its call was cancelled. An available update is not an error for the caller.
class QVRequestErrorsHandlerImplementation final : public QVRequestErrorsHandler {
public:
    std::shared_ptr<QVCrashlyticsErrorLogsService> logsService;

    std::shared_ptr<QVRequestErrorsHandlerOutput> output() const override;
    void setOutput(const std::shared_ptr<QVRequestErrorsHandlerOutput>& output) override;

    bool handleErrorForRequestFromTask(std::optional<QVError>& error, QVRequest& request,
                                       const platform::HTTPResponse& taskResponse) override;

private:
    mutable std::mutex mutex_;
    std::weak_ptr<QVRequestErrorsHandlerOutput> output_;
};
