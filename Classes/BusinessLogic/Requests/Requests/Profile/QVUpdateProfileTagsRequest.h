/*
 * Posts the member's tags as the slugs that QVAccountServiceImplementation collects from them; the
 * reply is a status, so the stored tags are not returned.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileTagsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVUpdateProfileTagsRequest final : public QVRequestRow<QVUpdateProfileTagsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "profile/tags/"};
    using Parameters = QVUpdateProfileTagsRequestParameters;
    using Answer = QVStatusAnswer;
};
