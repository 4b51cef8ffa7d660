#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVNewsRequest final : public QVRequestRow<QVNewsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "news/%@/"};
    using PathComponents = QVBasePathComponents;
};
