#pragma once

#include <typeinfo>

namespace platform {

// Converts a pointer to an object of a class known only at run time into a pointer to one of its
// bases, by the rule a handler `catch (Base*)` applies to a thrown `Class*`: the class itself or
// an unambiguous public base, virtual or not. `classPointer` is typeid(Class*), `basePointer`
// typeid(Base*). The C++ runtime's own handler matching answers without a throw, which costs
// thousands of instructions per candidate and far more for a process's first. A null object
// converts to null when the class is a Base. False, and the object untouched, when it is not.
bool convertToBase(void*& object, const std::type_info& classPointer,
                   const std::type_info& basePointer);

} // namespace platform
