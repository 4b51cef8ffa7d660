/*
 * Registers HTTP handlers for three fixed pages, a syndicate's PDFs and posted feedback. The fixed
 * pages are built once and then served from memory, while a PDF is made anew for each request from
 * the catalogue's title. A document request passes from the path's pattern to the access check in
 * mayRead and only then to document(), which checks no access itself. Feedback goes from the
 * session's member to the size limit and then to FeedbackBox, whose outcome becomes the HTTP
 * status. The handlers keep a pointer to this object, so it must outlive the server they are added
 * to.
 */
#include "Server/Endpoints/SitePages.h"

#include "Server/Core/ApiRequest.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/SitePageLayout.h"
#include "Server/Media/SampleDocument.h"

#include <httplib.h>

namespace server {

namespace {

constexpr const char* kSitePageType = SitePageLayout::kContentType;

std::string sitePage(const std::string& title, const std::string& body) {
    return SitePageLayout::page(title, body);
}

const std::string& aboutPage() {
    // Built on the first call and kept until the program ends. addRoutes hands the string's
    // address to a handler, so it must stay a static and not become a local value.
    static const std::string text = sitePage(
        "About Quovana",
        "<p class=\"lead\">Quovana is a members-only network for institutional investors: "
        "pension funds, endowments, foundations, family offices and the managers who serve "
        "them.</p>"
        "<h2>What members do</h2>"
        "<ul><li>Follow the news of their market.</li>"
        "<li>Find searches and hires, and the people behind them.</li>"
        "<li>Meet at events and talk to each other in private chats.</li></ul>"
        "<p>Membership is by invitation and every member is checked. Read the <a href=\"" +
            std::string(SitePages::kTermsPath) + "\">terms of use</a> and the <a href=\"" +
            SitePages::kPrivacyPath +
            "\">privacy policy</a>.</p>"
            "<p class=\"meta\">This is the sample server's copy of the site.</p>");
    return text;
}

const std::string& termsPage() {
    static const std::string text =
        sitePage("Terms of use",
                 "<p class=\"lead\">Membership is personal: an account may be used by its member "
                 "only.</p>"
                 "<h2>As a member you agree to</h2>"
                 "<ul><li>Be accurate about yourself and your institution.</li>"
                 "<li>Treat what other members share in chats as confidential.</li>"
                 "<li>Remember that nothing on the network is investment advice or an offer of "
                 "securities.</li></ul>"
                 "<h2>Suspension</h2>"
                 "<p>We may suspend an account that breaks these terms.</p>");
    return text;
}

const std::string& privacyPage() {
    static const std::string text = sitePage(
        "Privacy policy",
        "<p class=\"lead\">We keep what you tell us in your profile, the content you bookmark "
        "and the messages you send, to run the network for you.</p>"
        "<h2>What we never do</h2>"
        "<p>We never sell your data. Members see only what you choose to show them.</p>"
        "<h2>Your rights</h2>"
        "<p>You may ask for a copy of your data, or for your account to be deleted, at any "
        "time.</p>");
    return text;
}

} // namespace

// The feedback box gets its own folder below the data folder, and the data folder itself as second
// argument.
SitePages::SitePages(ServerContext& context)
    : context_(context), feedback_(context.dataDirectory / kFeedbackFolder, context.dataDirectory) {
}

// Gives nothing for an unknown ID, for a catalogue item of another type and for any file name but
// the two below. It does not ask who is reading, so a caller that serves the result must call
// mayRead first, as the route does.
std::optional<std::string> SitePages::document(const std::string& syndicateID,
                                               const std::string& fileName) const {
    const auto* syndicate = context_.catalogue.find(syndicateID);
    if (!syndicate || syndicate->type != "SYNDICATE") return std::nullopt;
    if (fileName == "term-sheet.pdf") {
        return SampleDocument::pdf(
            syndicate->title + ": term sheet",
            {"This term sheet summarises the terms on which accredited members may join the club "
             "deal. It is not an offer of securities.",
             "Minimum commitment: $250,000. Management fee: none. Carried interest: 10% over an "
             "8% preferred return. Target close: as shown on the syndicate's page."});
    }
    if (fileName == "memo.pdf") {
        return SampleDocument::pdf(
            syndicate->title + ": investment memorandum",
            {"The sponsors, the market and the thesis of the deal, for accredited members only.",
             "Risks: the investment is illiquid, concentrated and may lose its whole value.",
             "Next steps: ask the lead for access to the data room."});
    }
    return std::nullopt;
}

// The link is tried first and the session second, so a link that fails does not refuse a member
// who is signed in. Either way this yields just a member's ID, and the access check at the end
// applies to both.
bool SitePages::mayRead(const httplib::Request& request, const std::string& syndicateID) const {
    const std::string member = request.get_param_value("member");
    // The "member" parameter is plain text from the query, so it counts only when documentLinks
    // accepts it together with this request's path and the "access" value. Without it, or when
    // that fails, the Authorization header decides.
    auto reader = !member.empty() && context_.documentLinks.verifies(
                                         member, request.path, request.get_param_value("access"))
                      ? std::optional(member)
                      : memberOf(request.get_header_value("Authorization"));
    // Access is looked up at the time of the request: a link that still verifies opens nothing
    // once the member's access is no longer "GRANTED".
    return reader && MemberView(context_, *reader).syndicateAccess(syndicateID) == "GRANTED";
}

// Gives nothing both when the header yields no token and when no session is found for it, so
// callers treat the two cases alike.
std::optional<std::string> SitePages::memberOf(const std::string& authorization) const {
    auto token = ApiRequest::tokenOf(authorization);
    auto session = token ? context_.sessions.find(*token) : std::nullopt;
    if (!session) return std::nullopt;
    return session->profileID;
}

void SitePages::addRoutes(httplib::Server& http) {
    // Calling the three functions here builds their pages while the routes are added, before a
    // request can ask for them. The pairs hold pointers to the static strings, and each handler
    // copies its pointer, so nothing refers to this list after the loop.
    for (const auto& [path, text] :
         {std::pair{kAboutPath, &aboutPage()}, std::pair{kTermsPath, &termsPage()},
          std::pair{kPrivacyPath, &privacyPage()}}) {
        http.Get(path, [text](const httplib::Request&, httplib::Response& response) {
            response.set_content(*text, kSitePageType);
        });
    }
    // The first group is the syndicate's ID and the second the file name:
    // "/documents/club_7/memo.pdf" gives "club_7" and "memo.pdf". A file name with a capital
    // letter or a digit does not match this route at all.
    http.Get(std::string(kDocumentsPath) + "([A-Za-z0-9_]+)/([a-z-]+\\.pdf)",
             [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string syndicateID = request.matches[1];
                 const auto* syndicate = context_.catalogue.find(syndicateID);
                 const bool known = syndicate && syndicate->type == "SYNDICATE";
                 // Access is checked before the file name is looked at. For a known syndicate, a
                 // reader without access gets 403 even for a file that does not exist, and a
                 // reader with access gets 404 for it. An unknown syndicate skips the check and
                 // ends as 404.
                 if (known && !mayRead(request, syndicateID)) {
                     response.status = 403;
                     response.set_content(
                         sitePage("No access",
                                  "<p>The deal's documents are for members with access.</p>"),
                         kSitePageType);
                     return;
                 }
                 auto pdf = known ? document(syndicateID, request.matches[2]) : std::nullopt;
                 // An empty PDF is answered like a missing one, so a 200 carries at least some
                 // bytes.
                 if (!pdf || pdf->empty()) {
                     response.status = 404;
                     response.set_content(sitePage("Not found", "<p>No such document.</p>"),
                                          kSitePageType);
                     return;
                 }
                 response.set_content(*pdf, "application/pdf");
             });
    // The checks run in the order session, size, content, so a request without a session gets 401
    // whatever its body holds.
    http.Post(kFeedbackPath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto member = memberOf(request.get_header_value("Authorization"));
        // Captures by reference, which holds because it is called only inside this handler. It
        // returns nothing, so "return answer(...)" both fills the response and ends the handler.
        const auto answer = [&](int status, const char* text) {
            response.status = status;
            response.set_content(text, "text/plain");
        };
        if (!member) return answer(401, "Sign in to send feedback.");
        // The limit itself is allowed: a body of 262144 bytes (256 * 1024) goes on to the box, and
        // one byte more is refused.
        if (request.body.size() > kMaximumFeedbackBytes)
            return answer(413, "The message is too large.");
        // The status tells the client what to do next: 400 means the message must change, 429 that
        // it may be sent again later, and 507 and 500 that the server could not keep it. A new
        // outcome needs its own case here, or the response leaves without a status set by this
        // handler.
        switch (feedback_.store(*member, request.body)) {
        case FeedbackBox::Outcome::Stored:
            return answer(201, "");
        case FeedbackBox::Outcome::NotAMessage:
            return answer(400, "A message is a JSON object of strings with a body.");
        case FeedbackBox::Outcome::TooMany:
            return answer(429, "Too many messages. Try again in a minute.");
        case FeedbackBox::Outcome::Full:
            return answer(507, "No more feedback can be kept now.");
        case FeedbackBox::Outcome::Failed:
            return answer(500, "The message could not be kept.");
        }
    });
}

} // namespace server
