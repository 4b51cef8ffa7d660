#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVSearchAutocompleteModuleInput;
class QVSearchTerm;

// Told which term the member picked in the section.
class QVSearchAutocompleteModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleSearchAutocompleteDidSelectCellWithObject(
        const std::shared_ptr<QVSearchAutocompleteModuleInput>& module,
        const std::shared_ptr<QVSearchTerm>& object) = 0;
};
