#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The answer's top-level "access_status" belongs to the syndicate under "obj".
class QVSyndicateRequest final : public QVRequestRow<QVSyndicateRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "syndicate/%@/"};
    using PathComponents = QVBasePathComponents;
};
