/*
 * Gets a member's profile by the id in the path; the answer maps to QVUser, so there is no
 * separate model for a profile here.
 */
#pragma once

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVProfileRequest final : public QVRequestRow<QVProfileRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "profile/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVUser>;
};
