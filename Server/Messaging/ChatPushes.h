#pragma once

#include "Server/Store/ChatStore.h"

namespace server {

class ServerContext;

// A chat message reaches the members whose devices are not on the chat's channel as a push, the
// way a hosted service wakes a phone: published on the member's notifications channel with only
// the gateway's part, which no listening client takes for a notice.
class ChatPushes {
public:
    static void pushMessage(ServerContext& context, const ChatStore::Chat& chat,
                            const ChatStore::Entry& entry);
};

} // namespace server
