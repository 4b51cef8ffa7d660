#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <cstdint>
#include <memory>

class QVBaseObject;

namespace platform {
class ModuleOutput;
}

// The storages of the lists the content pager pages through.
enum QVContentStorageType : int32_t {
    QVContentStorageTypeNone = 0,
    QVContentStorageTypeFeed = 1,
    QVContentStorageTypeBookmarks = 2,
    QVContentStorageTypeSearchMain = 3,
    QVContentStorageTypeSearchDetails = 4,
    QVContentStorageTypeNotifications = 5,
    QVContentStorageTypeGenericList = 7,
};

// How the content pager is opened: the object shown first, its place in the list of the storage
// type, and the output handed to every page module it builds.
class QVContentPagesModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
        const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) = 0;
};
