#pragma once

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class ServerContext;

// Serves pictures below "/media/": the generated ones by kind and name, and uploaded ones from
// the data folder. Any other path is 404.
class MediaEndpoints {
public:
    explicit MediaEndpoints(const ServerContext& context) : context_(context) {}

    void serve(const httplib::Request& request, httplib::Response& response) const;

private:
    const ServerContext& context_;
};

} // namespace server
