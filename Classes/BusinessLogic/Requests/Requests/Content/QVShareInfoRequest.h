#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the object's unique id.
class QVShareInfoRequest final : public QVRequestRow<QVShareInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "data/%@/shareinfo/"};
    using PathComponents = QVBasePathComponents;
};
