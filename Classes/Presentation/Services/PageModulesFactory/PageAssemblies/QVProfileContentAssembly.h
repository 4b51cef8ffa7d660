#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the member profile page module of the content pager.
class QVProfileContentAssembly {
public:
    virtual ~QVProfileContentAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryProfileContentModule() = 0;
};
