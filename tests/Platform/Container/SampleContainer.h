#pragma once

#include "Platform/Container/Container.h"
#include "tests/Platform/Container/SampleAssembly.h"
#include "tests/Platform/Container/ScreenAssembly.h"

#include <memory>

namespace sample {

// The sample registry and screen module, loaded together.
class SampleContainer {
public:
    explicit SampleContainer(const platform::DefinitionOverrides& overrides = {});
    // Breaks the analytics service's reference to itself, which would otherwise outlive the test.
    ~SampleContainer();

    platform::Container container;
    std::shared_ptr<SampleAssembly> services;
    std::shared_ptr<ScreenAssembly> screens;
};

} // namespace sample
