/*
 * Asks for a job's instruction by id and reads the status alone.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// Sent when the member applies for the job.
class QVJobInstructionRequest final : public QVRequestRow<QVJobInstructionRequest> {
public:
    // No field of the answer is handed on, so the caller learns only how the call went.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "jobs/instruction/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
