/*
 * Joins the share interface to the base service that its requests go through; it adds no state of
 * its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoService.h"

// Answers are never written to the console.
class QVShareInfoServiceImplementation final : public QVBaseService, public QVShareInfoService {
public:
    void fetchShareInfoForObjectCompletion(
        const std::shared_ptr<QVFeedObject>& object,
        QVCompletion<std::shared_ptr<QVShareInfo>> completion) override;
};
