#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <string>

// The firm page as its hosts configure it.
class QVFirmContentModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void configureModuleWithFirmID(const std::string& uniqueID) = 0;
};
