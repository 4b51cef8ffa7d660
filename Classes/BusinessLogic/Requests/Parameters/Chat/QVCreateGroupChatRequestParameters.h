/*
 * Carries the title and members of a new group chat. The caller joins the identifiers, unlike in
 * QVAddUsersToGroupChatRequestParameters, which takes a list.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVCreateGroupChatRequestParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> groupTitle;
    // Profile identifiers joined with ",".
    std::optional<std::string> userIDsString;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
