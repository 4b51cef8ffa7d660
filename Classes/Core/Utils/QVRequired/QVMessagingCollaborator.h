#pragma once

#include <memory>

// The injected messaging collaborator `name` of `owner`, or nothing. The launch, the sign-in and
// sign-out steps and the application's state listener reach the push, chat, presence, status and
// notification services through this alone: until the services assembly defines them all, an
// owner passes over a missing one. Once it does, this returns &QVRequired(owner, collaborator,
// name), so that a missing injection throws as everywhere else.
template <class Owner, class T>
T* QVMessagingCollaborator([[maybe_unused]] const Owner& owner,
                           const std::shared_ptr<T>& collaborator,
                           [[maybe_unused]] const char* name) {
    return collaborator.get();
}
