/*
 * Reports an object by posting to its flag path; the id goes in the path and the details in the
 * parameters, while the answer gives only a status.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Content/QVReportRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the object's unique id.
class QVReportRequest final : public QVRequestRow<QVReportRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "data/%@/flag/"};
    using Parameters = QVReportRequestParameters;
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
