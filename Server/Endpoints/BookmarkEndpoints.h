#pragma once

namespace server {

class ApiRouter;
class ServerContext;

// The member's bookmarks: the list by kind, adding and removing.
class BookmarkEndpoints {
public:
    explicit BookmarkEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
