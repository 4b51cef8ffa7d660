/*
 * Changes one setting with a PUT whose two placeholders, the path segment and the "value" query
 * item, both come from the path components; no body parameters are declared.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/Settings/QVChangeSettingsRequestPathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVChangeSettingsRequest final : public QVRequestRow<QVChangeSettingsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT,
                                                 "settings/%@/?value=%@"};
    using PathComponents = QVChangeSettingsRequestPathComponents;
    using Answer = QVStatusAnswer;
};
