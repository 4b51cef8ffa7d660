/*
 * Registers the sign-up form under its class name during static initialisation.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVSignupData.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVSignupData>("QVSignupData");
} // namespace

QVSignupData::~QVSignupData() = default;
