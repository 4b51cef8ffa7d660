#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the firm page module of the content pager.
class QVFirmContentAssembly {
public:
    virtual ~QVFirmContentAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryFirmContentModule() = 0;
};
