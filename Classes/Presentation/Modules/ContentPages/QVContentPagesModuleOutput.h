#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVBaseObject;
class QVContentPagesModuleInput;

// Told whenever the content pager comes to rest on another object of its list.
class QVContentPagesModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) = 0;
};
