/*
 * Loads both sample assemblies into one container and then fetches them by type. Members
 * initialise in declaration order, so container has to stay declared before services and screens.
 */
#include "tests/Platform/Container/SampleContainer.h"

namespace sample {

SampleContainer::SampleContainer(const platform::DefinitionOverrides& overrides)
    : container({platform::AssemblyClass::of<SampleAssembly>(),
                 platform::AssemblyClass::of<ScreenAssembly>()},
                overrides),
      services(container.assembly<SampleAssembly>()),
      screens(container.assembly<ScreenAssembly>()) {}

SampleContainer::~SampleContainer() {
    if (auto analytics = services->analyticsService()) analytics->analyticsService.reset();
}

} // namespace sample
