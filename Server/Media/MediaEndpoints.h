#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class ServerContext;

// Serves pictures below "/media/": the generated ones by kind and name, and uploaded ones from
// the data folder. Any other path is 404. Thread-safe.
class MediaEndpoints {
public:
    explicit MediaEndpoints(const ServerContext& context) : context_(context) {}

    void serve(const httplib::Request& request, httplib::Response& response);

private:
    // A generated picture, drawn on first use and kept: drawing a cover takes milliseconds.
    std::optional<std::string> generated(std::string_view kind, std::string_view name);

    const ServerContext& context_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> generated_;
};

} // namespace server
