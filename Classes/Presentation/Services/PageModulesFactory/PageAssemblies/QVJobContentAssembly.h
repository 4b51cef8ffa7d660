#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the job and search-and-hire page module of the content pager.
class QVJobContentAssembly {
public:
    virtual ~QVJobContentAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryJobContentModule() = 0;
};
