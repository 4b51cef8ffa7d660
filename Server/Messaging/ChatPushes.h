#pragma once

#include "Server/Store/ChatStore.h"

namespace server {

class ServerContext;

// A chat message reaches the other members as a push, the way a hosted service wakes a phone:
// published on the member's notifications channel with only the gateway's part, which no listening
// client takes for a notice. The gateway hands it to the devices registered there, and a client
// registers only while it is not active, so a device in the background gets it even while it is
// still on the chat's channel.
class ChatPushes {
public:
    static void pushMessage(ServerContext& context, const ChatStore::Chat& chat,
                            const ChatStore::Entry& entry);
};

} // namespace server
