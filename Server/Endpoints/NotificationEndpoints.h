#pragma once

namespace server {

class ApiRouter;
class ServerContext;

// The member's notifications and the unread counts.
class NotificationEndpoints {
public:
    explicit NotificationEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
