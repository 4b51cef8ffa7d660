#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

// Base of a screen module's assembly: an assembly that the application activates with its own
// (QVApplicationStoryboards::screenAssemblies), so that the scenes its storyboards make come out
// injected.
class QVScreenAssembly : public platform::Assembly, public platform::InitialAssembly {};
