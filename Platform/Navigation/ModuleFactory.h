#pragma once

#include <memory>

namespace platform {

class ViewController;

// Makes a new screen module and answers its view controller, the module's transition handler.
class ModuleFactory {
public:
    virtual ~ModuleFactory() = default;

    virtual std::shared_ptr<ViewController> instantiateModuleTransitionHandler() = 0;
};

} // namespace platform
