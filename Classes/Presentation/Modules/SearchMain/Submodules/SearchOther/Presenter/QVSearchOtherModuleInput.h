#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class KVBTableViewSectionItemProtocol;
class QVSearchBlock;

// One table section per result block, for the search screen's table.
class QVSearchOtherModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // Null when the block gives no section.
    virtual std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithBlock(const std::shared_ptr<QVSearchBlock>& block) = 0;
};
