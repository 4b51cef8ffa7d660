/*
 * Reads the configuration with a POST that declares no parameters of its own, and decodes the
 * answer into a single QVConfiguration model.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVAllConfigurationsRequest final : public QVRequestRow<QVAllConfigurationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "settings/all-configs/"};
    using Answer = QVModelAnswer<QVConfiguration, "">;
};
