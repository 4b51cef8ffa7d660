#pragma once

#include <any>
#include <map>
#include <string>

namespace platform {

// What a NotificationCenter delivers: a name, an optional object, the identity of the sender
// (compared, never dereferenced) and details by key.
struct Notification {
    std::string name;
    std::any object;
    const void* sender = nullptr;
    std::map<std::string, std::any> userInfo;
};

} // namespace platform
