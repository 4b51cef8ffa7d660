#pragma once

#include <cstddef>

namespace server {

class ApiRouter;
class ServerContext;

// Chats: the member's list, one chat, history pages, creating and changing chats, sending
// messages and the passing events (typing, read, delivered), and the messenger configuration.
class MessengerEndpoints {
public:
    static constexpr size_t kMaximumMessageLength = 4000;

    explicit MessengerEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    void addChatRoutes(ApiRouter& router);
    void addMessageRoutes(ApiRouter& router);

    ServerContext& context_;
};

} // namespace server
