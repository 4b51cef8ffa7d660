#pragma once

#include "Classes/Presentation/Protocols/QVSubmoduleInput.h"

#include <memory>

class KVBTableViewSectionItem;
class QVFeedBlock;

// What a host calls on a block submodule, in this order: setModuleOutput with itself,
// configureModule, then sectionItemWithBlock for the one block the module shows.
class QVFeedSubmoduleInput : public QVSubmoduleInput {
public:
    virtual void configureModule() = 0;
    // A new section with newly wired rows on every call; none when the module shows nothing.
    virtual std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) = 0;
};
