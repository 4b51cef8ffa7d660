/*
 * Sends the edited general profile fields with a PUT and reads back a status, not the stored
 * profile.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVUpdateProfileRequest final : public QVRequestRow<QVUpdateProfileRequest> {
public:
    /* Multipart, since the parameters can carry the image's PNG bytes. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "profile/general/",
                                                 QVRequestEndpoint::Body::Multipart};
    using Parameters = QVUpdateProfileRequestParameters;
    using Answer = QVStatusAnswer;
};
