#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace server {

class ApiRouter;
class ApiRequest;
class ServerContext;
struct ContentItem;

// The content pages and their row actions: each kind's page, deep-link lookup, share texts,
// downvotes and reports, event answers, job applications and syndicate access.
class ContentEndpoints {
public:
    explicit ContentEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);
    // The article page of a news item, as its publisher's site would show it; none for another id.
    std::optional<std::string> articlePage(const std::string& uniqueID) const;

private:
    void addPage(ApiRouter& router, const std::string& pattern, const std::string& type);
    void addEventAnswers(ApiRouter& router);
    // An item of the catalogue of that type; NOT_FOUND otherwise.
    const ContentItem& item(const std::string& uniqueID, const std::string& type) const;
    // Whether the id names an item or a profile.
    bool exists(const std::string& uniqueID) const;
    nlohmann::json shareInfo(const std::string& title, const std::string& link) const;
    // An item or a profile named by a slug, a link to the site, or a unique id.
    nlohmann::json deepLinkObject(ApiRequest& request, const std::string& link);

    ServerContext& context_;
};

} // namespace server
