#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <vector>

class QVBaseObject;
class QVChat;
class QVChatHistoryPaging;

// The conversation a message storage holds.
class QVChatMessagesStorageServiceState : public QVBaseState {
public:
    std::shared_ptr<QVChat> chat;
    // QVChatMessage and QVChatEvent entries, oldest first.
    std::vector<std::shared_ptr<QVBaseObject>> messages;
    // The cursor of the next older page; no page id, or "", asks for the newest.
    std::shared_ptr<QVChatHistoryPaging> backwardPaging;
    // Kept as built.
    std::shared_ptr<QVChatHistoryPaging> forwardPaging;
    // The cached conversation is on show and the newest page not yet merged into it.
    bool showingCachedMessages = false;

    bool isShowingCachedMessages() const { return showingCachedMessages; }
};
