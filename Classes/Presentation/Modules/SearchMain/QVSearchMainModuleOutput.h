#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVBaseObject;

// The search screen opened to pick content for a chat: told which object was picked.
class QVSearchMainModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void didSelectContentObject(const std::shared_ptr<QVBaseObject>& object) = 0;
};
