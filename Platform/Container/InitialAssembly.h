#pragma once

namespace platform {

// Marks an assembly that the application activates when it starts; the container loads only
// assemblies that carry it.
class InitialAssembly {
public:
    virtual ~InitialAssembly() = default;
};

} // namespace platform
