#include "Platform/Container/BaseConversion.h"

namespace platform {

bool convertToBase(void*& object, const std::type_info& classPointer,
                   const std::type_info& basePointer) {
    // What the exception personality routine asks of a handler's type for a thrown pointer, one
    // level of pointer deep (the Itanium C++ ABI, which both of our compilers follow).
    void* converted = object;
    if (!basePointer.__do_catch(&classPointer, &converted, 1)) return false;
    object = converted;
    return true;
}

} // namespace platform
