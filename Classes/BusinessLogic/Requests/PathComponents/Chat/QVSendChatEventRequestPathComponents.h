#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"

class QVSendChatEventRequestPathComponents : public QVBasePathComponents {
public:
    std::optional<std::string> chatID;
    // "typing", or for a message event "viewed" or "delivered".
    std::optional<std::string> reportType;

    std::vector<std::string> placeholderValues() const override;
};
