#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The chat history's paging by cursor; the chat service sets `limit`.
class QVChatHistoryPaging {
public:
    std::optional<std::string> pageID;
    uint64_t limit = 0;
};
