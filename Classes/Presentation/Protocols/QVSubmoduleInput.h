#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

namespace platform {
class ModuleOutput;
}

// The base of every section module's input: the host hands itself over as the output, which the
// section module keeps weakly.
class QVSubmoduleInput : public platform::ModuleInput {
public:
    virtual std::shared_ptr<platform::ModuleOutput> moduleOutput() const = 0;
};
