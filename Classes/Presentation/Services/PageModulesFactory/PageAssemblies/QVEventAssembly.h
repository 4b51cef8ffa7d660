#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the event page module of the content pager.
class QVEventAssembly {
public:
    virtual ~QVEventAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryEventModule() = 0;
};
