/*
 * Registers the tag class by name during static initialization.
 */
#include "Classes/BusinessLogic/Models/ProfileTags/QVProfileTag.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVProfileTag>("QVProfileTag");
} // namespace
