/*
 * Uploads logs to settings/log/ and reads only the status back.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Logs/QVLogsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVLogsRequest final : public QVRequestRow<QVLogsRequest> {
public:
    /* Like the contacts upload, this names a multipart body explicitly; the other POST requests
       leave the body kind at its default. */
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "settings/log/",
                                                 QVRequestEndpoint::Body::Multipart};
    using Parameters = QVLogsRequestParameters;
    using Answer = QVStatusAnswer;
};
