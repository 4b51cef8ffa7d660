#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/SitePages.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::HTTPMethod;

class SitePages : public qvtest::ServerTestFixture {
protected:
    // Every link of a syndicate's page: its documents and the link in its summary.
    std::vector<std::string> documentLinksOf(const std::string& syndicateID) {
        auto client = signedIn(0);
        auto body = nlohmann::json::parse(
            send(HTTPMethod::GET, "syndicate/" + syndicateID + "/", "", client->token()).body,
            nullptr, false);
        const auto& object = body["obj"];
        std::vector<std::string> links;
        for (const auto& document : object["documents"])
            links.push_back(document["url"].get<std::string>());
        const std::string summary = object["summary"].get<std::string>();
        const auto start = summary.find("href=\"");
        if (start != std::string::npos) {
            const auto from = start + 6;
            links.push_back(summary.substr(from, summary.find('"', from) - from));
        }
        return links;
    }
    std::vector<std::filesystem::path> storedFeedback() const {
        std::vector<std::filesystem::path> files;
        const auto stored = folder / "data" / server::SitePages::kFeedbackFolder;
        if (!std::filesystem::exists(stored)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(stored))
            files.push_back(entry.path());
        return files;
    }
    // The answer to a request sent through the client's HTTP layer.
    static platform::HTTPResponse perform(platform::HTTPRequest request) {
        // Shared, since a late answer may come after a wait that ran out.
        auto answer = std::make_shared<std::optional<platform::HTTPResponse>>();
        platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
            std::move(request),
            [answer](const platform::HTTPResponse& response, std::optional<QVError>) {
                *answer = response;
            },
            nullptr));
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return answer->has_value(); }))
            << "no answer came";
        return answer->value_or(platform::HTTPResponse());
    }
    // As the client sends it, with the session of `token` when there is one.
    platform::HTTPResponse postFeedback(const std::string& body, const std::string& token) {
        platform::HTTPRequest request;
        request.method = HTTPMethod::POST;
        request.url = sampleServer->origin() + server::SitePages::kFeedbackPath;
        request.headers["Content-Type"] = "application/json";
        if (!token.empty()) request.headers["Authorization"] = "Token " + token;
        request.body = body;
        return perform(std::move(request));
    }
};

// The pages Settings opens are the server's own, each a page with its title.
TEST_F(SitePages, ServesAboutTermsAndPrivacyWhereTheClientLooks) {
    struct Case {
        const char* path;
        const char* title;
    };
    for (const Case& c : {Case{"/mobile/popup/about/", "About Quovana"},
                          Case{"/mobile/popup/terms/", "Terms of use"},
                          Case{"/mobile/popup/privacy/", "Privacy policy"}}) {
        SCOPED_TRACE(c.path);
        auto page = fetch(sampleServer->origin() + c.path);
        EXPECT_EQ(page.statusCode, 200);
        EXPECT_NE(page.body.find("<h1>" + std::string(c.title) + "</h1>"), std::string::npos);
    }
}

// Every document a syndicate lists, and the one its summary links to, is a PDF on this server
// that a PDF reader opens, with its pages; an unknown one is not found.
TEST_F(SitePages, EverySyndicateDocumentIsARealPDFOnThisServer) {
    const auto links = documentLinksOf("syndicate_0001");
    ASSERT_EQ(links.size(), 3u);
    for (const auto& link : links) {
        SCOPED_TRACE(link);
        EXPECT_EQ(link.rfind(sampleServer->origin() + "/documents/syndicate_0001/", 0), 0u);
        auto document = fetch(link);
        EXPECT_EQ(document.statusCode, 200);
        EXPECT_EQ(document.headers["Content-Type"], "application/pdf");
        auto pdf = platform::PopplerPDFDocument::open(document.body);
        ASSERT_TRUE(pdf) << "not a PDF the reader opens";
        EXPECT_GE(pdf->pageCount(), 2u);
        EXPECT_GT(pdf->pageSize(0).height, pdf->pageSize(0).width);
    }
    for (const std::string missing :
         {"/documents/syndicate_0001/other.pdf", "/documents/announcement_0001/memo.pdf",
          "/documents/nobody/memo.pdf"}) {
        const auto query = sampleServer->context().documentLinks.query(
            qvtest::ServerTestFixture::member(0).profileID, missing);
        EXPECT_EQ(fetch(sampleServer->origin() + missing + query).statusCode, 404) << missing;
    }
}

// Probe: a syndicate's term sheet answered 200 to anyone without a session, and the summary's
// link handed it to a member whose access was still pending. A document now opens only for a
// member with access, by the signed link the syndicate's page gives him or with his session.
TEST_F(SitePages, ADocumentOpensOnlyForAMemberWithAccess) {
    const std::string path = "/documents/syndicate_0001/term-sheet.pdf";
    const auto status = [&](const std::string& url, const std::string& token = "") {
        platform::HTTPRequest request;
        request.url = url;
        if (!token.empty()) request.headers["Authorization"] = "Token " + token;
        return perform(std::move(request)).statusCode;
    };
    const auto granted = member(0);
    const auto stranger = member(1);
    const auto& links = sampleServer->context().documentLinks;
    const std::string origin = sampleServer->origin();
    auto grantedClient = signedIn(0, "granted");
    auto strangerClient = signedIn(1, "stranger");

    EXPECT_EQ(status(origin + path), 403) << "without a session";
    EXPECT_EQ(status(origin + path, strangerClient->token()), 403) << "a member without access";
    EXPECT_EQ(status(origin + path, grantedClient->token()), 200) << "the session of one with it";
    // A signed link opens for its own member and document only.
    const std::string signedLink = links.query(granted.profileID, path);
    EXPECT_EQ(status(origin + path + signedLink), 200);
    EXPECT_EQ(status(origin + "/documents/syndicate_0003/term-sheet.pdf" + signedLink), 403);
    EXPECT_EQ(status(origin + path + "?member=" + stranger.profileID +
                     signedLink.substr(signedLink.find("&access="))),
              403);
    EXPECT_EQ(status(origin + path + links.query(stranger.profileID, path)), 403)
        << "a link of a member without access";

    // Pending access shows no document, and the summary's text keeps no link to one.
    auto page = nlohmann::json::parse(
        send(HTTPMethod::GET, "syndicate/syndicate_0003/", "", grantedClient->token()).body,
        nullptr, false);
    const auto& object = page["obj"];
    ASSERT_EQ(object["access_status"], "PENDING");
    EXPECT_FALSE(object.contains("documents"));
    const std::string summary = object["summary"].get<std::string>();
    EXPECT_EQ(summary.find("/documents/"), std::string::npos) << summary;
    EXPECT_NE(summary.find("term sheet"), std::string::npos) << summary;
}

// Feedback sent from the mail composer is kept in the data folder, one file a message, for the
// owner only; what is not a message is refused and keeps nothing.
TEST_F(SitePages, KeepsTheFeedbackItIsSent) {
    const std::string token = signedIn(0)->token();
    for (const char* refused :
         {"not json", "[]", "{\"subject\":\"no body\"}", "{\"body\":\"text\",\"to\":7}"})
        EXPECT_EQ(postFeedback(refused, token).statusCode, 400) << refused;
    EXPECT_EQ(postFeedback("{\"body\":\"" + std::string(300 * 1024, 'a') + "\"}", token).statusCode,
              413);
    EXPECT_TRUE(storedFeedback().empty());

    const nlohmann::json message{{"to", "support@quovana.com"},
                                 {"subject", "iOS App Feedback"},
                                 {"body", "Hello\nVersion: 1"},
                                 {"attachment", "qv_log.zip"}};
    EXPECT_EQ(postFeedback(message.dump(), token).statusCode, 201);
    const auto files = storedFeedback();
    ASSERT_EQ(files.size(), 1u);
    auto stored = nlohmann::json::parse(platform::FileManager::readAll(files[0]).value_or(""),
                                        nullptr, false);
    for (const char* key : {"to", "subject", "body", "attachment"})
        EXPECT_EQ(stored[key], message[key]) << key;
    EXPECT_EQ(std::filesystem::status(files[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Probe: 4,000 messages posted without a session stored 1 GB in 56 s, in the folder that holds
// the database. Feedback now comes with a member's session only, a few at once and then one a
// minute, and the folder holds a bounded amount: past it, nothing more is kept.
TEST_F(SitePages, FeedbackComesFromAMemberAtABoundedRateIntoABoundedFolder) {
    const std::string message = "{\"body\":\"" + std::string(64 * 1024, 'a') + "\"}";
    for (const std::string token : {"", "not-a-session"})
        EXPECT_EQ(postFeedback(message, token).statusCode, 401) << token;
    EXPECT_TRUE(storedFeedback().empty());

    const std::string token = signedIn(0)->token();
    std::vector<int64_t> statuses;
    for (int sent = 0; sent < 20; ++sent)
        statuses.push_back(postFeedback(message, token).statusCode);
    const auto kept = size_t(std::count(statuses.begin(), statuses.end(), 201));
    EXPECT_EQ(kept, size_t(server::FeedbackBox::kBurst));
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), int64_t(20 - kept));
    EXPECT_EQ(storedFeedback().size(), kept);

    // A folder that already holds its bound, found when the server starts anew: another member's
    // message is refused and nothing is added. The filler is sparse, so it costs no disk.
    const auto filler = folder / "data" / server::SitePages::kFeedbackFolder / "filler.json";
    { std::ofstream{filler}; }
    std::filesystem::resize_file(filler, server::FeedbackBox::kMaximumFolderBytes);
    restartServer();
    EXPECT_EQ(postFeedback(message, signedIn(1)->token()).statusCode, 507);
    EXPECT_EQ(storedFeedback().size(), kept + 1);
}

// A message shows in the folder only once it is whole: a reader listing the folder while the
// server writes never meets a file cut short. Each one arrives by a move, never by a creation.
TEST_F(SitePages, AMessageShowsInTheFolderOnlyWhenWhole) {
    const auto stored = folder / "data" / server::SitePages::kFeedbackFolder;
    std::filesystem::create_directories(stored);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, stored.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    const std::string token = signedIn(0)->token();
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_EQ(
            postFeedback("{\"body\":\"message " + std::to_string(sent) + "\"}", token).statusCode,
            201);
    int created = 0, movedIn = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            created += (event->mask & IN_CREATE) != 0;
            movedIn += (event->mask & IN_MOVED_TO) != 0;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    EXPECT_EQ(created, 0) << "a message was written in place, where a reader can meet it cut short";
    EXPECT_EQ(movedIn, 3);
    EXPECT_EQ(storedFeedback().size(), 3u);
}

} // namespace
