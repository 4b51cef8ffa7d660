#pragma once

#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"

#include <optional>
#include <string>

// Receives the presence events of one member, or of everyone without `userID`.
class QVPresenceListenerSubscriber : public QVSubscriber {
public:
    std::optional<std::string> userID;
};
