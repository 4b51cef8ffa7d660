#pragma once

#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Container/DemangledName.h"

#include <memory>
#include <string>
#include <typeinfo>

// The injected collaborator `name` of `owner`. An object reaches every collaborator it cannot do
// without through this, so a missing injection fails at once with both names instead of
// dereferencing nothing.
template <class Owner, class T>
T& QVRequired(const Owner& owner, const std::shared_ptr<T>& collaborator, const char* name) {
    if (!collaborator) {
        throw QVMissingCollaboratorException(platform::demangledName(typeid(owner)) + " has no " +
                                             name + ": its definition must inject it");
    }
    return *collaborator;
}
