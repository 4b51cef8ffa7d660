#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVAutocompleteRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The typed text travels as the query parameter "q", encoded like every other value.
class QVJobsAutocompleteRequest final : public QVRequestRow<QVJobsAutocompleteRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET,
                                                 "catalogue/job-titles/"};
    using Parameters = QVAutocompleteRequestParameters;
    using Answer = QVValueAnswer<std::vector<std::string>, "job_titles">;
};
