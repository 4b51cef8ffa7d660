#pragma once

namespace server {

class ApiRouter;
class ServerContext;

// The lists that the sign-up and profile screens choose from: firms and job titles as the
// member types, investor types, interest tags and countries.
class CatalogueEndpoints {
public:
    static constexpr size_t kMaximumSuggestions = 20;

    explicit CatalogueEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
