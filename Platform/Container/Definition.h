#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/PropertyStep.h"
#include "Platform/Container/Scope.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

class Assembly;
class ProtocolInjector;

// One definition of an assembly with its class erased: what the container needs to build an
// instance, fill it and find it by class or by protocol.
struct Definition {
    struct Property {
        std::string name;
        PropertyStep step;
        // From the definition's class up to the class the step was made for, for a property
        // inherited from a parent, a grandparent…
        std::vector<void* (*)(void*)> upcasts;

        // Receives a pointer to an object of the definition's class.
        void inject(void* object) const;
    };

    std::string key;
    const Assembly* assembly = nullptr;
    std::type_index type = typeid(void);
    Scope scope = Scope::ObjectGraph;
    // Inherited properties first, then the definition's own, each name once.
    std::vector<Property> properties;
    std::shared_ptr<void> (*create)() = nullptr;
    const std::type_info* pointerType = &typeid(void*);
    // Set when the class has properties marked for injection by protocol.
    void (*injectByProtocol)(void* object, ProtocolInjector& injector) = nullptr;

    AnyInstance instance(std::shared_ptr<void> object) const {
        return AnyInstance(std::move(object), type, pointerType);
    }
    // "'feedService' of SampleAssembly", for messages.
    std::string description() const;
};

} // namespace platform
