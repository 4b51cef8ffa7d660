#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <cstdint>
#include <memory>
#include <vector>

class QVBaseObject;
namespace platform {
class ModuleOutput;
}

// The content pager's list and paging. Pages are `objects`, plus the paging page after them while
// paging is on; with no objects, page 0 shows `initialObject`.
class QVContentPagesState final : public QVBaseState {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    std::shared_ptr<QVBaseObject> initialObject;
    int64_t index = 0;
    Objects objects;
    Objects additionalObjects;
    int32_t type = 0;
    std::shared_ptr<platform::ModuleOutput> contentModuleOutput;
    bool isLoadingNextPage = false;
    bool needReload = false;
    bool needTurnOffPaging = false;
    bool isPagingDisabled = false;
    bool isScrolling = false;
};
