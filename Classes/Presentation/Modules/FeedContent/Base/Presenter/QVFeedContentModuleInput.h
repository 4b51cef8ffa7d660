#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <string>

// A content page opened by a link's slug instead of by an object with a unique id.
class QVFeedContentModuleInput : public virtual platform::ModuleInput {
public:
    virtual void configureModuleWithSlug(const std::string& slug) = 0;
};
