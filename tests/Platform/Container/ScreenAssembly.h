#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"
#include "tests/Platform/Container/SampleAssembly.h"
#include "tests/Platform/Container/SampleServices.h"

#include <memory>

namespace sample {

// A screen module: a view and a presenter that refer to each other, services from the registry.
class ScreenAssembly : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<SampleServices> services;

    std::shared_ptr<ScreenViewController> view();
    std::shared_ptr<ScreenPresenter> presenter();

protected:
    void declare() override;
};

} // namespace sample
