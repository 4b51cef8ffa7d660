/*
 * Walks through the questionnaire pages that accredit a member and checks their links, their need
 * for a session and their effect. Pages are fetched through the platform's HTTP client, with or
 * without a token. A syndicate access request, sent before, between and after them, shows whether
 * the member counts as accredited.
 */
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPTask.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::HTTPMethod;

class QuestionnairePages : public qvtest::ServerTestFixture {
protected:
    // Turns the client's asynchronous task into a plain call by running the main loop until the
    // callback has stored the answer. The callback writes to a local variable by reference, so it
    // has to run before this returns. With no answer in time, the check fails and a default
    // response is returned.
    platform::HTTPResponse page(const std::string& path, const std::string& token = "") {
        platform::HTTPRequest request;
        request.url = sampleServer->origin() + path;
        if (!token.empty()) request.headers["Authorization"] = "Token " + token;
        std::optional<platform::HTTPResponse> answer;
        platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
            std::move(request),
            [&answer](const platform::HTTPResponse& response, std::optional<QVError>) {
                answer = response;
            },
            nullptr));
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return answer.has_value(); }));
        return answer.value_or(platform::HTTPResponse());
    }
};

// A member who is not accredited answers the two steps; the last accredits the member of the
// session it comes with, after which a syndicate takes the member's access request.
TEST_F(QuestionnairePages, TheLastStepAccreditsTheMemberOfTheSession) {
    auto bertil = signedIn(3, "bertil");
    const std::string access = "syndicate/request-access/syndicate_0004/";
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, access, "", bertil->token())), "NON_ACCREDITED");

    auto first = page("/mobile/popup/syndicate-questionnaire/step1/");
    EXPECT_EQ(first.statusCode, 200);
    const std::string origin = sampleServer->origin();
    // The links must carry the server's full origin, not just a path.
    EXPECT_NE(
        first.body.find("href=\"" + origin + "/mobile/popup/syndicate-questionnaire/step2/\""),
        std::string::npos);
    EXPECT_NE(first.body.find("href=\"" + origin + "/account/login-alt\""), std::string::npos);

    EXPECT_EQ(page("/mobile/popup/syndicate-questionnaire/step2/").statusCode, 401);
    EXPECT_EQ(page("/mobile/popup/syndicate-questionnaire/step2/", "not-a-session").statusCode,
              401);
    // Neither the first step nor the two refused requests may have accredited him.
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, access, "", bertil->token())), "NON_ACCREDITED");

    auto last = page("/mobile/popup/syndicate-questionnaire/step2/", bertil->token());
    EXPECT_EQ(last.statusCode, 200);
    EXPECT_NE(last.body.find("href=\"" + origin + "/syndicates\""), std::string::npos);
    // The same request as before now succeeds, and the only thing in between was the last step
    // with his token.
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, access, "", bertil->token())), "SUCCESS");
    // The pages the links lead to must be served as well, here without a token.
    EXPECT_EQ(page("/syndicates").statusCode, 200);
    EXPECT_EQ(page("/account/login-alt").statusCode, 200);
}

} // namespace
