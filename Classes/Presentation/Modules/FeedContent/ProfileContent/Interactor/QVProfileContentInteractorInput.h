#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <string>

// What the profile page asks of its interactor besides the base's.
class QVProfileContentInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void loadUserWithUniqueID(const std::string& uniqueID) = 0;
    virtual void createChatWithUserID(const std::string& userID) = 0;
};
