/*
 * Appends the message ID after the values the base class answers, because placeholders are filled
 * by position.
 */
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVSendChatMessageEventRequestPathComponents.h"

std::vector<std::string> QVSendChatMessageEventRequestPathComponents::placeholderValues() const {
    auto values = QVSendChatEventRequestPathComponents::placeholderValues();
    values.push_back(messageID.value_or(""));
    return values;
}
