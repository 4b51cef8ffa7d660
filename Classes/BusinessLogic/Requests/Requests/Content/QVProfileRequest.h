#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVProfileRequest final : public QVRequestRow<QVProfileRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "profile/%@/"};
    using PathComponents = QVBasePathComponents;
};
