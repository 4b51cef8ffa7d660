#pragma once

namespace platform {

class ProtocolInjector;

// A class with properties marked for injection by protocol: the container fills each with the
// instance of the one definition whose class adopts the property's type, whichever definition
// built the object (or none, for an object built elsewhere and handed to the container).
class ProtocolInjectable {
public:
    virtual ~ProtocolInjectable() = default;
    // Calls injector.inject(property) for each marked property; a subclass that marks more calls
    // its base first.
    virtual void injectPropertiesByProtocol(ProtocolInjector& injector) = 0;
};

} // namespace platform
