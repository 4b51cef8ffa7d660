#pragma once

#include <cstddef>

namespace server {

class ApiRouter;

// The lists that the sign-up and profile screens choose from: firms and job titles as the
// member types, investor types, interest tags and countries.
class CatalogueEndpoints {
public:
    static constexpr size_t kMaximumSuggestions = 20;

    void addRoutes(ApiRouter& router);
};

} // namespace server
