#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVBaseObject;
class QVTagCloudItem;
class QVTagCloudModuleInput;

// What the host of a tag cloud hears. A host that shows more has its table measure its rows
// again, so the opened row takes its full height.
class QVTagCloudModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleTagCloudDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVTagCloudItem>& tag) = 0;
    virtual void moduleTagCloudDidDeselectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVTagCloudItem>& tag) = 0;
    virtual void
    moduleTagCloudDidRequestShowMoreWithObject(const std::shared_ptr<QVTagCloudModuleInput>& module,
                                               const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void
    moduleTagCloudDidSelectCellWithObject(const std::shared_ptr<QVTagCloudModuleInput>&,
                                          const std::shared_ptr<QVBaseObject>&) {}
};
