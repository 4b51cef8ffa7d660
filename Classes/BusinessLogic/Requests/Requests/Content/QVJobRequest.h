/*
 * Gets one job by the id in the path and maps it to QVJob; the instruction request uses a longer
 * path under the same jobs/ prefix.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVJobRequest final : public QVRequestRow<QVJobRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "jobs/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVJob>;
};
