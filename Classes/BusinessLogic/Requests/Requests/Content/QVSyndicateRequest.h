#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

#include <memory>
#include <tuple>

class QVSyndicate;

class QVSyndicateRequest final : public QVRequestRow<QVSyndicateRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "syndicate/%@/"};
    using PathComponents = QVBasePathComponents;
    // The syndicate under "obj", which takes the answer's top-level "access_status" when there is
    // one, whatever "obj" carries itself.
    struct Answer {
        using Results = std::tuple<std::shared_ptr<QVSyndicate>>;
        static Results map(platform::JSONView answer,
                           const std::shared_ptr<QVResponseStatus>& status);
    };
};
