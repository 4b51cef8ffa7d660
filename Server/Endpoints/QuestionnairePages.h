#pragma once

#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class ServerContext;

// The web site's accreditation questionnaire, as the client shows it in its in-app browser: two
// steps; reaching the second with a member's session ("Authorization: Token <token>") accredits
// that member and links to the syndicates list. Both steps link to the alternative sign-in page.
class QuestionnairePages {
public:
    static constexpr const char* kStep1Path = "/mobile/popup/syndicate-questionnaire/step1/";
    static constexpr const char* kStep2Path = "/mobile/popup/syndicate-questionnaire/step2/";
    static constexpr const char* kSyndicatesPath = "/syndicates";
    static constexpr const char* kLoginAltPath = "/account/login-alt";

    explicit QuestionnairePages(ServerContext& context) : context_(context) {}
    // Links are written whole on `origin`, the server's own address, as a browser needs no
    // base to follow them.
    void addRoutes(httplib::Server& http, const std::string& origin);

    std::string firstStep() const;
    // Accredits the member of the session; none without a valid session.
    std::optional<std::string> lastStep(const std::string& authorization);

private:
    ServerContext& context_;
    std::string origin_;
};

} // namespace server
