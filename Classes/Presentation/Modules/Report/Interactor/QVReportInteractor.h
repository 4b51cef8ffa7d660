#pragma once

#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractorInput.h"

#include <memory>

class QVOpinionService;
class QVReportInteractorOutput;

// Sends the report through the opinion service; the answer reaches the output on the main queue.
class QVReportInteractor final : public QVReportInteractorInput {
public:
    std::weak_ptr<QVReportInteractorOutput> output;
    std::shared_ptr<QVOpinionService> opinionService;

    void sendReportWithReasonForObject(const std::string& reason,
                                       const std::shared_ptr<QVFeedObject>& object) override;
};
