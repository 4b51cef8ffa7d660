/*
 * Carries the cursor and size of one chat history page. The cursor is kept as text, so it can go
 * back to the server unchanged.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <cstdint>
#include <optional>
#include <string>

class QVChatHistoryRequestParameters final : public QVBaseRequestParameters {
public:
    // The previous page's "last_timestamp"; none for the newest page.
    std::optional<std::string> pageID;
    std::optional<uint64_t> limit;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
