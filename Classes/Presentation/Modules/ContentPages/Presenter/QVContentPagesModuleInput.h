#pragma once

#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Platform/Navigation/ModuleInput.h"

#include <cstdint>
#include <memory>

class QVBaseObject;

namespace platform {
class ModuleOutput;
}

// How the content pager is opened: the object shown first, its place in the list of the storage
// type, and the output handed to every page module it builds.
class QVContentPagesModuleInput : public virtual platform::ModuleInput {
public:
    virtual void configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
        const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) = 0;
};
