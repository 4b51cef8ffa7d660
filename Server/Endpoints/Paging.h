#pragma once

#include <cstdint>
#include <string>

namespace server {

class ApiRequest;

// Offsets and page sizes as the client sends them. A missing or zero "limit" means the usual
// page of 50 (the bookmarks list sends 0 after its first page); larger pages are cut to 100.
class Paging {
public:
    static constexpr int64_t kDefaultLimit = 50;
    static constexpr int64_t kMaximumLimit = 100;

    static int64_t limit(const ApiRequest& request, const std::string& name = "limit");
    static int64_t offset(const ApiRequest& request, const std::string& name = "from");
};

} // namespace server
