#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the content pager's placeholder page, for a position without an object.
class QVContentPagesPagingPlaceholderAssembly {
public:
    virtual ~QVContentPagesPagingPlaceholderAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory>
    factoryContentPagesPagingPlaceholderModule() = 0;
};
