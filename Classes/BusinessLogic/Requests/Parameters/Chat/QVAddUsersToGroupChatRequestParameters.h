/*
 * Holds the users to add to a group chat as a list, so callers need not join the identifiers
 * themselves before filling it in.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>
#include <vector>

class QVAddUsersToGroupChatRequestParameters final : public QVBaseRequestParameters {
public:
    // Sent as one text, the identifiers joined with ",".
    std::optional<std::vector<std::string>> userIDs;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
