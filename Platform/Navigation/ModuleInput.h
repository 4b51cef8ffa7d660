#pragma once

#include <memory>

namespace platform {

class ModuleOutput;

// How a screen module is configured by the one that opens it; each module's input protocol
// extends this one. Usually the module's presenter.
class ModuleInput {
public:
    virtual ~ModuleInput() = default;

    // The output the opener handed over; modules that report back keep it (weakly).
    virtual void
    setModuleOutput([[maybe_unused]] const std::shared_ptr<ModuleOutput>& moduleOutput) {}
};

} // namespace platform
