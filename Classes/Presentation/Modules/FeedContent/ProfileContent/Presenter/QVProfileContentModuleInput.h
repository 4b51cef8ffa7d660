#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <string>

// The profile page opened on a member's unique id.
class QVProfileContentModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void configureModuleWithUniqueID(const std::string& uniqueID) = 0;
};
