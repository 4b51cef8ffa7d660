#pragma once

namespace platform {

// What a screen module reports back to the one that opened it; each module's output protocol
// extends this one.
class ModuleOutput {
public:
    virtual ~ModuleOutput() = default;
};

} // namespace platform
