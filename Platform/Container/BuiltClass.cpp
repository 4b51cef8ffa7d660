/*
 * Pairs an erased object with the function that deletes it.
 */
#include "Platform/Container/BuiltClass.h"

namespace platform {

std::shared_ptr<void> BuiltClass::own(void* object, void (*destroy)(void* object)) {
    return std::shared_ptr<void>(object, destroy);
}

} // namespace platform
