#pragma once

#include <cstddef>

namespace server {

class ApiRouter;
class ServerContext;

// Search over every kind: a block per kind with a few results, or one kind in full, paged; and
// suggestions while the member types.
class SearchEndpoints {
public:
    static constexpr size_t kResultsPerKind = 3;
    static constexpr size_t kMaximumSuggestions = 8;

    explicit SearchEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
