#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVServerContact;

// The contacts list's state of one contacts tab module: the pages loaded, the invitation text and
// the tab's search text, which searches the chats too.
class QVContactsState : public QVBaseState {
public:
    std::vector<std::shared_ptr<QVServerContact>> serverContacts;
    std::optional<std::string> inviteMessage;
    bool isInitialLoadingRunning = false;
    uint64_t pageIndex = 0;
    std::optional<std::string> searchQuery;
    bool exportingFromUserEvent = false;
};
