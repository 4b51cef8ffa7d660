/*
 * Lets the presenter send a reason and the reported object without knowing the service behind it.
 */
#pragma once

#include <memory>
#include <string>

class QVFeedObject;

class QVReportInteractorInput {
public:
    virtual ~QVReportInteractorInput() = default;

    virtual void sendReportWithReasonForObject(const std::string& reason,
                                               const std::shared_ptr<QVFeedObject>& object) = 0;
};
