#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

// The assemblies the home feed module is built from: its block submodules', the submodules
// factory and its own, in the order they are activated. The shared validators and analytics
// assemblies are not among them.
class QVFeedMainModuleAssemblies {
public:
    static std::vector<platform::AssemblyClass> all();
};
