#pragma once

namespace server {

class ApiRouter;
class ServerContext;

// The home feed: "stream/summary/", paged by the sequence number of its blocks.
class FeedEndpoints {
public:
    explicit FeedEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
