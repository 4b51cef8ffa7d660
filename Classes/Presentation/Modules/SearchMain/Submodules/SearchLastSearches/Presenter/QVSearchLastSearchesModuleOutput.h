#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVSearchLastSearchesModuleInput;
class QVSearchTerm;

// Told which term the member picked in the section.
class QVSearchLastSearchesModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleSearchLastSearchesDidSelectCellWithObject(
        const std::shared_ptr<QVSearchLastSearchesModuleInput>& module,
        const std::shared_ptr<QVSearchTerm>& object) = 0;
};
