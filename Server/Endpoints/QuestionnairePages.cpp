/*
 * Serves the questionnaire's small HTML pages, dressed by the shared site layout. `addRoutes`
 * stores the origin and registers the handlers; the first step only shows text, while the second
 * passes the request's Authorization header to `lastStep`, which changes the member and returns
 * the page to show. The step handlers capture `this`, so the object has to live as long as the
 * HTTP server that calls them.
 */
#include "Server/Endpoints/QuestionnairePages.h"

#include "Server/Core/ApiRequest.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/SitePageLayout.h"

#include <httplib.h>

namespace server {

namespace {

constexpr const char* kHTMLType = SitePageLayout::kContentType;

std::string page(const std::string& title, const std::string& body) {
    return SitePageLayout::page(title, body);
}

std::string loginAlt(const std::string& origin) {
    return SitePageLayout::button(origin + QuestionnairePages::kLoginAltPath,
                                  "Not you? Sign in with another account", true);
}

} // namespace

std::string QuestionnairePages::firstStep() const {
    return page("Accreditation questionnaire",
                "<p class=\"step\">Step 1 of 2</p>"
                "<p>Syndicates are open to accredited investors: confirm that you invest on "
                "behalf of an institution or meet the professional investor test.</p>"
                "<div class=\"actions\">" +
                    SitePageLayout::button(origin_ + kStep2Path, "I confirm, continue") +
                    loginAlt(origin_) + "</div>");
}

// Goes from token to session to member, and returns nothing as soon as one is not found, before
// any write; the route turns that into a 401. Opening the page again just stores the same flag
// once more.
std::optional<std::string> QuestionnairePages::lastStep(const std::string& authorization) {
    auto token = ApiRequest::tokenOf(authorization);
    auto session = token ? context_.sessions.find(*token) : std::nullopt;
    if (!session) return std::nullopt;
    auto member = context_.members.find(session->profileID);
    if (!member) return std::nullopt;
    member->accredited = true;
    context_.members.update(*member);
    return page("Accreditation questionnaire",
                "<p class=\"step\">Step 2 of 2</p>"
                "<p>Thank you: you are now accredited and may ask for access to syndicates.</p>"
                "<div class=\"actions\">" +
                    SitePageLayout::button(origin_ + kSyndicatesPath, "Back to syndicates") +
                    loginAlt(origin_) + "</div>");
}

void QuestionnairePages::addRoutes(httplib::Server& http, const std::string& origin) {
    // The handlers read this when a request comes, and the buttons are built from it. Before it is
    // set, the links would be bare paths without the server's address.
    origin_ = origin;
    http.Get(kStep1Path, [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(firstStep(), kHTMLType);
    });
    http.Get(kStep2Path, [this](const httplib::Request& request, httplib::Response& response) {
        auto done = lastStep(request.get_header_value("Authorization"));
        if (!done) {
            // The refusal carries a page of its own, so the in-app browser has a sign-in button to
            // show instead of an empty error.
            response.status = 401;
            response.set_content(page("Sign in", "<p>Sign in to answer the questionnaire.</p>"
                                                 "<div class=\"actions\">" +
                                                     loginAlt(origin_) + "</div>"),
                                 kHTMLType);
            return;
        }
        response.set_content(*done, kHTMLType);
    });
    // httplib reads the path as a regular expression: the final "/?" makes the slash optional, so
    // "/syndicates" and "/syndicates/" both match.
    http.Get(std::string(kSyndicatesPath) + "/?", [](const httplib::Request&,
                                                     httplib::Response& response) {
        response.set_content(page("Syndicates", "<p>Open the app to see them.</p>"), kHTMLType);
    });
    http.Get(kLoginAltPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(page("Sign in", "<p>Sign in with another account.</p>"), kHTMLType);
    });
}

} // namespace server
