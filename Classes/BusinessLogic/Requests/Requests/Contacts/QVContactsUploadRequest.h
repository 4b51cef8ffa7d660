/*
 * Uploads contacts to contacts/ and reads only the status of the answer.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsUploadRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVContactsUploadRequest final : public QVRequestRow<QVContactsUploadRequest> {
public:
    /* The body is multipart, which the endpoint must state; GET on this same path lists the
       contacts. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "contacts/",
                                                 QVRequestEndpoint::Body::Multipart};
    using Parameters = QVContactsUploadRequestParameters;
    using Answer = QVStatusAnswer;
};
