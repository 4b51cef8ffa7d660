#pragma once

#include <cstdint>
#include <string>

// One segment of the contacts tab's switch; the title is also the key the view reports back.
class QVChatsSwitchMenuItem {
public:
    enum Type : uint64_t { kTypeChats = 0, kTypeContacts = 1, kTypeNewGroup = 2 };

    std::string title;
    uint64_t type = kTypeChats;
};
