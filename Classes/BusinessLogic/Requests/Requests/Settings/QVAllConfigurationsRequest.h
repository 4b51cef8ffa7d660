#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVAllConfigurationsRequest final : public QVRequestRow<QVAllConfigurationsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "settings/all-configs/"};
};
