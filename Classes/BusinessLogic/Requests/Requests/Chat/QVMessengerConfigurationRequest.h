/*
 * Asks for messenger/config/ but reads the status alone, so no configuration values come back
 * through this type.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVMessengerConfigurationRequest final : public QVRequestRow<QVMessengerConfigurationRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "messenger/config/"};
    using Answer = QVStatusAnswer;
};
