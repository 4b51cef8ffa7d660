#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

// Raised by a kit operation that a subclass must override and did not: its name is the class
// name followed by " exception", its reason "This method should be overriden by subclass".
class KVBAbstractMethodException : public std::logic_error {
public:
    // For an operation of an object (or class) of this dynamic type.
    explicit KVBAbstractMethodException(const std::type_info& type);

    const std::string& name() const { return name_; }
    std::string reason() const { return what(); }

private:
    std::string name_;
};
