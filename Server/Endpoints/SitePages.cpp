#include "Server/Endpoints/SitePages.h"

#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/SitePageLayout.h"
#include "Server/Media/SampleDocument.h"
#include "Server/Security/SecureRandom.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace server {

namespace {

constexpr const char* kSitePageType = SitePageLayout::kContentType;

std::string sitePage(const std::string& title, const std::string& body) {
    return SitePageLayout::page(title, body);
}

const std::string& aboutPage() {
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

bool SitePages::storeFeedback(const std::string& body) const {
    const auto message = nlohmann::json::parse(body, nullptr, false);
    if (!message.is_object()) return false;
    nlohmann::json stored = nlohmann::json::object();
    for (const char* key : {"to", "subject", "body", "attachment"}) {
        auto value = message.find(key);
        if (value == message.end()) continue;
        if (!value->is_string()) return false;
        stored[key] = *value;
    }
    if (!stored.contains("body")) return false;
    stored["received"] = ServerTime::dateText(ServerTime::now());
    const auto folder = context_.dataDirectory / kFeedbackFolder;
    std::filesystem::create_directories(folder);
    const std::string name =
        std::to_string(ServerTime::uniqueNow()) + "-" + SecureRandom::hex(4) + ".json";
    // Written beside the folder and moved in whole, so whoever reads the folder meanwhile never
    // meets a message cut short.
    const auto draft = context_.dataDirectory / ("." + name + ".part");
    // Owner-only: the message may carry the member's device details.
    int handle = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) return false;
    const std::string text = stored.dump(2) + "\n";
    const bool written = ::write(handle, text.data(), text.size()) == ssize_t(text.size());
    ::close(handle);
    std::error_code error;
    if (written) std::filesystem::rename(draft, folder / name, error);
    const bool kept = written && !error;
    if (!kept) std::filesystem::remove(draft, error);
    return kept;
}

void SitePages::addRoutes(httplib::Server& http) {
    for (const auto& [path, text] :
         {std::pair{kAboutPath, &aboutPage()}, std::pair{kTermsPath, &termsPage()},
          std::pair{kPrivacyPath, &privacyPage()}}) {
        http.Get(path, [text](const httplib::Request&, httplib::Response& response) {
            response.set_content(*text, kSitePageType);
        });
    }
    http.Get(std::string(kDocumentsPath) + "([A-Za-z0-9_]+)/([a-z-]+\\.pdf)",
             [this](const httplib::Request& request, httplib::Response& response) {
                 auto pdf = document(request.matches[1], request.matches[2]);
                 if (!pdf || pdf->empty()) {
                     response.status = 404;
                     response.set_content(sitePage("Not found", "<p>No such document.</p>"),
                                          kSitePageType);
                     return;
                 }
                 response.set_content(*pdf, "application/pdf");
             });
    http.Post(kFeedbackPath, [this](const httplib::Request& request, httplib::Response& response) {
        if (request.body.size() > kMaximumFeedbackBytes) {
            response.status = 413;
            return;
        }
        if (!storeFeedback(request.body)) {
            response.status = 400;
            response.set_content("A message is a JSON object of strings with a body.",
                                 "text/plain");
            return;
        }
        response.status = 201;
    });
}

} // namespace server
