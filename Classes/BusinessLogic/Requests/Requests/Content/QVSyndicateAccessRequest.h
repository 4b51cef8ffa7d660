/*
 * Posts a request for access to one syndicate; its id in the path is all that is sent, and the
 * status is all that is read.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSyndicateAccessRequest final : public QVRequestRow<QVSyndicateAccessRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "syndicate/request-access/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
