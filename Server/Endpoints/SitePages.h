#pragma once

#include "Server/Endpoints/FeedbackBox.h"

#include <optional>
#include <string>

namespace httplib {
struct Request;
class Server;
} // namespace httplib

namespace server {

class ServerContext;

// The web site's pages the client opens besides the API: About, Terms of use and Privacy policy,
// the syndicates' documents as PDFs for members with access (by a signed link or the session), and
// the feedback the member sends from the mail composer with the session, kept in the data folder's
// "feedback" folder.
class SitePages {
public:
    static constexpr const char* kAboutPath = "/mobile/popup/about/";
    static constexpr const char* kTermsPath = "/mobile/popup/terms/";
    static constexpr const char* kPrivacyPath = "/mobile/popup/privacy/";
    static constexpr const char* kDocumentsPath = "/documents/";
    static constexpr const char* kFeedbackPath = "/feedback/";
    static constexpr const char* kFeedbackFolder = "feedback";
    static constexpr size_t kMaximumFeedbackBytes = 256 * 1024;

    explicit SitePages(ServerContext& context);
    void addRoutes(httplib::Server& http);

    // A syndicate's document ("term-sheet.pdf" or "memo.pdf"); none for any other.
    std::optional<std::string> document(const std::string& syndicateID,
                                        const std::string& fileName) const;

private:
    // Whether the request's signed link, or else its session, is of a member with access to the
    // syndicate now.
    bool mayRead(const httplib::Request& request, const std::string& syndicateID) const;
    // The member of the session an "Authorization" header carries.
    std::optional<std::string> memberOf(const std::string& authorization) const;

    ServerContext& context_;
    FeedbackBox feedback_;
};

} // namespace server
