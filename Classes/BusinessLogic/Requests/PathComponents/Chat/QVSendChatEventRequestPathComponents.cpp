/*
 * Lists the chat, then the report type, and keeps both slots even when one is unset.
 */
#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVSendChatEventRequestPathComponents.h"

std::vector<std::string> QVSendChatEventRequestPathComponents::placeholderValues() const {
    return {chatID.value_or(""), reportType.value_or("")};
}
