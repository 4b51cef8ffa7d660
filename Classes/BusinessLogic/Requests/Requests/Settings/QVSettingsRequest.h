#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSettingsRequest final : public QVRequestRow<QVSettingsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "settings/"};
};
