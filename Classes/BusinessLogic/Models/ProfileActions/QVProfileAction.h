#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>

enum QVProfileActionType : int64_t {
    QVProfileActionTypeNone = 0,
    // Ask the concierge for an introduction.
    QVProfileActionTypeConciergeChat = 1,
    QVProfileActionTypeUserChat = 2,
};

// The action a profile page offers. Its "type" is the action word, so the inherited `type` stays
// empty.
class QVProfileAction : public QVModel<QVProfileAction, QVBaseObject> {
public:
    int64_t actionType = QVProfileActionTypeNone;
    // The label of the action button.
    std::optional<std::string> title;
    std::optional<std::string> link;

    static const ObjectMapping& objectMapping();
};
