/*
 * Callback interface of the results module, passing the reporting module along with the picked
 * object. ModuleOutput is a virtual base, so only dynamic_cast can turn a ModuleOutput pointer
 * back into this type.
 */
#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVFeedObject;
class QVSearchBlock;
class QVSearchOtherModuleInput;

// Told which block header or which result the member picked.
class QVSearchOtherModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleSearchOtherDidSelectHeaderCellWithObject(
        const std::shared_ptr<QVSearchOtherModuleInput>& module,
        const std::shared_ptr<QVSearchBlock>& block) = 0;
    virtual void moduleSearchOtherDidSelectItemCellWithObject(
        const std::shared_ptr<QVSearchOtherModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};
