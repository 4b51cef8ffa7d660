#pragma once

#include "Server/Core/ApiAnswer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace server {

class ApiRequest;
struct RequestBody;

// The table of API routes under "/api/v1/". A pattern is a path below the base with "{}" for
// each identifier ("news/{}/"); when two patterns fit a path, the one with more literal segments
// wins. Member-only routes answer 401 without a known session token; refusals, unknown paths and
// failures all answer with the API's failing envelope.
class ApiRouter {
public:
    static constexpr std::string_view kBasePath = "/api/v1/";
    // The most a route's body may hold: a form of texts, or one with a file upload.
    static constexpr size_t kMaximumFormBytes = 256 * 1024;
    static constexpr size_t kMaximumUploadBytes = 9 * 1024 * 1024;

    enum class Access { Public, Member };
    using Handler = std::function<ApiAnswer(ApiRequest&)>;
    // The member a session token belongs to.
    using SessionLookup = std::function<std::optional<std::string>(const std::string& token)>;
    // Whether the member may make one more change now.
    using WriteAdmission = std::function<bool(const std::string& profileID)>;

    explicit ApiRouter(SessionLookup sessionLookup) : sessionLookup_(std::move(sessionLookup)) {}

    // Member-only calls other than reads first ask `admission`, and are refused when it says no.
    void limitWrites(WriteAdmission admission) { writeAdmission_ = std::move(admission); }

    void add(std::string method, std::string_view pattern, Access access, Handler handler,
             size_t maximumBodyBytes = kMaximumFormBytes);
    // The most body the route of `path` (below the base) takes; an unknown path takes a form's.
    size_t maximumBodyBytes(const std::string& method, std::string_view path) const;
    void dispatch(const httplib::Request& request, const RequestBody& body,
                  httplib::Response& response, const std::string& origin) const;
    // Writes an envelope answer.
    static void answer(httplib::Response& response, int status, const std::string& body);
    // The envelope of a request refused before any route ran, by its HTTP status (a body too
    // large, a malformed body, an unknown path).
    static void answerUnreadable(httplib::Response& response, int status);
    // The same refusal written whole, for a request refused before the library reads it.
    static std::string unreadableAnswer(int status, std::string_view reason);

private:
    struct Route {
        std::string method;
        std::string pattern;
        std::vector<std::string> segments;
        Access access;
        Handler handler;
        size_t maximumBodyBytes;
    };

    const Route* match(const std::string& method, const std::vector<std::string>& segments,
                       std::vector<std::string>& values) const;

    SessionLookup sessionLookup_;
    WriteAdmission writeAdmission_;
    std::vector<Route> routes_;
};

inline constexpr auto kPublic = ApiRouter::Access::Public;
inline constexpr auto kMember = ApiRouter::Access::Member;

} // namespace server
