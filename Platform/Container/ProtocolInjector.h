/*
 * Fills a shared pointer property with whatever the container resolves for the pointer's declared
 * type.
 */
#pragma once

#include "Platform/Container/Container.h"

#include <memory>

namespace platform {

// Handed to ProtocolInjectable::injectPropertiesByProtocol within a resolution.
class ProtocolInjector {
public:
    explicit ProtocolInjector(Container& container) : container_(container) {}

    template <class I> void inject(std::shared_ptr<I>& property) {
        property = container_.resolveByProtocol<I>();
    }

private:
    // Held by reference, so the container must outlive the injector.
    Container& container_;
};

} // namespace platform
