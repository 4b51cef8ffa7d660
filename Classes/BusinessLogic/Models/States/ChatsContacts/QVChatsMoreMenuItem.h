#pragma once

#include <cstdint>
#include <string>

// One entry of the contacts tab's "more" sheet, found again by its title.
class QVChatsMoreMenuItem {
public:
    enum Type : uint64_t { kTypeCreateGroup = 0 };

    std::string title;
    uint64_t type = kTypeCreateGroup;
};
