#pragma once

class ObjectMapping;

// An object whose fields correspond to JSON keys through one mapping of its class.
class ObjectMappingProtocol {
public:
    virtual ~ObjectMappingProtocol() = default;
    // The mapping of the object's own class; subclasses return theirs.
    virtual const ObjectMapping& mapping() const = 0;
};
