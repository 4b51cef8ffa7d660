#pragma once

#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class ServerContext;

// The web site's pages the client opens besides the API: About, Terms of use and Privacy policy,
// the syndicates' documents as PDFs, and the feedback the member sends from the mail composer,
// kept in the data folder's "feedback" folder, one JSON file a message.
class SitePages {
public:
    static constexpr const char* kAboutPath = "/mobile/popup/about/";
    static constexpr const char* kTermsPath = "/mobile/popup/terms/";
    static constexpr const char* kPrivacyPath = "/mobile/popup/privacy/";
    static constexpr const char* kDocumentsPath = "/documents/";
    static constexpr const char* kFeedbackPath = "/feedback/";
    static constexpr const char* kFeedbackFolder = "feedback";
    static constexpr size_t kMaximumFeedbackBytes = 256 * 1024;

    explicit SitePages(ServerContext& context) : context_(context) {}
    void addRoutes(httplib::Server& http);

    // A syndicate's document ("term-sheet.pdf" or "memo.pdf"); none for any other.
    std::optional<std::string> document(const std::string& syndicateID,
                                        const std::string& fileName) const;
    // Stores a message {"to", "subject", "body", "attachment"} (strings); false when it is not
    // one.
    bool storeFeedback(const std::string& body) const;

private:
    ServerContext& context_;
};

} // namespace server
