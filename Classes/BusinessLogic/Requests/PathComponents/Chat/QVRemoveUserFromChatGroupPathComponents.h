/*
 * The two ids that fill the path of a request removing a user from a chat group.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"

class QVRemoveUserFromChatGroupPathComponents final : public QVBasePathComponents {
public:
    std::optional<std::string> chatID;
    std::optional<std::string> userID;

    std::vector<std::string> placeholderValues() const override;
};
