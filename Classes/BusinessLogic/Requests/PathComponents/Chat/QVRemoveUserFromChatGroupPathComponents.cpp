/*
 * Lists the chat first, then the user; an unset id still takes its slot, so the list has two
 * entries.
 */
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVRemoveUserFromChatGroupPathComponents.h"

std::vector<std::string> QVRemoveUserFromChatGroupPathComponents::placeholderValues() const {
    return {chatID.value_or(""), userID.value_or("")};
}
