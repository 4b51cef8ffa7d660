/*
 * Checks who may do what on the sample server by sending plain requests with a chosen session
 * token, without the client's request classes. It covers calls without a valid session, sessions
 * ended by signing out or by a new password, and members reaching for chats, groups and
 * notifications that are not theirs. Refusals take two forms: without a known token the answer is
 * 401 with NOT_AUTHORIZED, while a signed-in member asking for someone else's things gets
 * NOT_FOUND. Where a session ends or a change is refused, the tests also look behind the answers,
 * at the publisher's grants or the server's own chat store.
 */
#include "Server/Core/ServerContext.h"
#include "tests/Server/ServerTestFixture.h"

#include "Platform/Foundation/JSON.h"

namespace qvtest {
namespace {

using platform::HTTPMethod;

class AuthorizationRules : public ServerTestFixture {
protected:
    // A key of the session's publish/subscribe keys: "apiKey", or the device's "uuid".
    std::string messengerKeyOf(ClientStack& client, const std::string& key) {
        // The request carries the client's own token, so the tests fetch these keys while the
        // session is still alive and keep them for the checks after it has ended.
        auto configuration = send(HTTPMethod::GET, "messenger/config/", "", client.token());
        // A missing key reads as null here, and get then throws, so a test cannot go on with an
        // empty key by mistake.
        return nlohmann::json::parse(configuration.body)["keys"][key].get<std::string>();
    }
};

// One request without its body and token, which the tests supply separately.
struct Call {
    HTTPMethod method;
    std::string path;
};

// One member-only endpoint of every area.
const std::vector<Call> kMemberOnly = {
    {HTTPMethod::GET, "stream/summary/?limit=50"},
    {HTTPMethod::GET, "search/?q=fund"},
    {HTTPMethod::GET, "bookmarks/"},
    {HTTPMethod::POST, "bookmarks/"},
    {HTTPMethod::GET, "news/news_0001/"},
    {HTTPMethod::POST, "data/news_0001/dislike/"},
    {HTTPMethod::GET, "profile/prof_qvconcierge/"},
    {HTTPMethod::PUT, "profile/general/"},
    {HTTPMethod::GET, "messenger/list2/"},
    {HTTPMethod::POST, "messenger/publish/"},
    {HTTPMethod::GET, "notifications/"},
    {HTTPMethod::GET, "data/unread-count/"},
    {HTTPMethod::POST, "settings/all-configs/"},
    {HTTPMethod::PUT, "settings/LS-SOUND/?value=1"},
    {HTTPMethod::GET, "catalogue/tags/"},
    {HTTPMethod::GET, "contacts/"},
    {HTTPMethod::POST, "wizard/QVSUW_STEP_0300_SENIORITY/"},
};

// Tries no token, a plausible one that was never issued, and one of 300 characters, each against
// the whole list.
TEST_F(AuthorizationRules, MemberOnlyEndpointsAnswer401WithoutAKnownToken) {
    for (const auto& token :
         std::vector<std::string>{"", "0123456789abcdef", std::string(300, 'a')}) {
        for (const auto& call : kMemberOnly) {
            // Cuts the token to 16 characters so that the long one does not flood a failure
            // message.
            SCOPED_TRACE(call.path + " with token \"" + token.substr(0, 16) + "\"");
            auto response = send(call.method, call.path, "", token);
            EXPECT_EQ(response.statusCode, 401);
            EXPECT_EQ(statusCode(response), "NOT_AUTHORIZED");
        }
    }
}

TEST_F(AuthorizationRules, PublicEndpointsAnswerWithoutAToken) {
    // Bodies are form-encoded, so %40 stands for the @ of the address.
    const std::vector<std::pair<Call, std::string>> calls = {
        {{HTTPMethod::POST, "auth/"}, "email=someone%40members.example&password=x"},
        {{HTTPMethod::POST, "auth/password/reset/"}, "email=someone%40members.example"},
        {{HTTPMethod::POST, "wizard/QVSUW_STEP0100_EMAIL/"}, "email=someone%40members.example"},
        {{HTTPMethod::GET, "logout/"}, ""},
        {{HTTPMethod::GET, "countries"}, ""},
    };
    for (const auto& [call, body] : calls) {
        SCOPED_TRACE(call.path);
        auto response = send(call.method, call.path, body);
        // A sign-in with a wrong password is still answered with 200 and tells its outcome in the
        // body. The check below therefore rules out NOT_AUTHORIZED and does not ask for SUCCESS.
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_NE(statusCode(response), "NOT_AUTHORIZED");
    }
}

// One member on two devices. Signing out on the phone must end its token, its messenger grant and
// its presence, and leave the tablet's session working.
TEST_F(AuthorizationRules, SigningOutEndsOnlyThatSession) {
    auto phone = signedIn(0, "phone");
    auto tablet = signedIn(0, "tablet");
    const std::string phoneKey = messengerKeyOf(*phone, "apiKey");
    const std::string phoneUUID = messengerKeyOf(*phone, "uuid");
    EXPECT_EQ(send(HTTPMethod::GET, "logout/", "", phone->token()).statusCode, 200);
    EXPECT_EQ(send(HTTPMethod::GET, "bookmarks/", "", phone->token()).statusCode, 401);
    EXPECT_EQ(send(HTTPMethod::GET, "bookmarks/", "", tablet->token()).statusCode, 200);
    EXPECT_TRUE(publisher->grantOf(phoneKey).empty());
    // Comparing the whole list, and not just looking for the phone in it, also proves that the
    // tablet was not made to leave.
    EXPECT_EQ(publisher->leftClients(), std::vector<std::string>{phoneUUID})
        << "the signed-out device is present nowhere, the other one stays";
}

// The mirror image of signing out: the device that changes the password keeps its session and its
// grant, and the other device loses both.
TEST_F(AuthorizationRules, ChangingThePasswordEndsTheOtherSessions) {
    auto phone = signedIn(0, "phone");
    auto tablet = signedIn(0, "tablet");
    std::string phoneKey = messengerKeyOf(*phone, "apiKey");
    std::string tabletKey = messengerKeyOf(*tablet, "apiKey");
    std::string tabletUUID = messengerKeyOf(*tablet, "uuid");
    // Shows that the tablet could read before the change; otherwise the empty grant expected below
    // would prove nothing.
    ASSERT_FALSE(publisher->grantOf(tabletKey).empty());
    // The old password goes into the form unescaped, so the sample member's password must not
    // contain characters such as & or + that have a meaning there.
    auto response = send(HTTPMethod::POST, "settings/password/",
                         "old_password=" + member(0).password + "&new_password=Fresh-Ledger-77",
                         phone->token());
    ASSERT_EQ(statusCode(response), "SUCCESS");
    EXPECT_EQ(send(HTTPMethod::GET, "bookmarks/", "", phone->token()).statusCode, 200);
    EXPECT_EQ(send(HTTPMethod::GET, "bookmarks/", "", tablet->token()).statusCode, 401);
    EXPECT_TRUE(publisher->grantOf(tabletKey).empty()) << "the ended session reads nothing";
    EXPECT_FALSE(publisher->grantOf(phoneKey).empty());
    EXPECT_EQ(publisher->leftClients(), std::vector<std::string>{tabletUUID});
    // The old password must fail and the new one succeed. Either check alone would miss a server
    // that accepts both or neither.
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                              "email=" + member(0).email + "&password=" + member(0).password)),
              "INVALID_CREDENTIALS");
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                              "email=" + member(0).email + "&password=Fresh-Ledger-77")),
              "SUCCESS");
}

TEST_F(AuthorizationRules, AMemberReachesNoOtherMembersChatsOrNotifications) {
    auto liora = signedIn(0, "liora");
    auto bertil = signedIn(3, "bertil");
    auto chats =
        nlohmann::json::parse(send(HTTPMethod::GET, "messenger/list2/", "", liora->token()).body);
    std::string privateChat;
    // Looks for the one-to-one chat between members 0 and 1, to which member 3 does not belong.
    // Group chats are passed over, since he might be in one.
    for (const auto& chat : chats["chats"])
        if (!chat["isGroupChat"].get<bool>() && chat["recepientProfileId"] == member(1).profileID)
            privateChat = chat["chatId"].get<std::string>();
    // With an empty ID the paths below would name no chat, and NOT_FOUND would come back for the
    // wrong reason.
    ASSERT_FALSE(privateChat.empty());
    auto notifications =
        nlohmann::json::parse(send(HTTPMethod::GET, "notifications/", "", liora->token()).body);
    std::string notification = notifications["records"][0]["id"].get<std::string>();

    // Reading, writing, typing notices and changes to a notification are all tried, because each
    // endpoint has to check for itself whose chat or notification it is given.
    const std::vector<std::pair<Call, std::string>> calls = {
        {{HTTPMethod::GET, "messenger/history/" + privateChat + "/"}, ""},
        {{HTTPMethod::GET, "messenger/detail/" + privateChat + "/"}, ""},
        {{HTTPMethod::POST, "messenger/publish/"},
         "identifier=" + privateChat + "&local_uuid=L&message=hello"},
        {{HTTPMethod::POST, "messenger/" + privateChat + "/notification/typing/"}, ""},
        {{HTTPMethod::PUT, "notifications/" + notification + "/"}, ""},
        {{HTTPMethod::POST, "notifications/" + notification + "/dismiss/"}, ""},
        {{HTTPMethod::DELETE, "notifications/" + notification + "/"}, ""},
    };
    for (const auto& [call, body] : calls) {
        SCOPED_TRACE(call.path);
        // The same answer as for an ID that does not exist, so it does not tell the outsider that
        // the chat is there.
        EXPECT_EQ(statusCode(send(call.method, call.path, body, bertil->token())), "NOT_FOUND");
    }
    // The same history opens for its own member, which shows that the refusals above depended on
    // who asked and not on a bad ID.
    EXPECT_EQ(nlohmann::json::parse(send(HTTPMethod::GET, "messenger/history/" + privateChat + "/",
                                         "", liora->token())
                                        .body)["messages"]
                  .size(),
              50u);
}

// A member outside a group can neither rename it nor change who is in it: each call is refused as
// for a chat he cannot see, and the group keeps its title, its members and its history.
TEST_F(AuthorizationRules, AMemberOutsideAGroupChangesNothingOfIt) {
    auto liora = signedIn(0, "liora");
    auto bertil = signedIn(3, "bertil");
    // Member 0 founds the group with members 1 and 2, so member 3 is the outsider in the calls
    // below.
    auto created = nlohmann::json::parse(send(HTTPMethod::POST, "messenger/group/",
                                              "group_title=Pension%20roundtable&members=" +
                                                  member(1).profileID + "," + member(2).profileID,
                                              liora->token())
                                             .body);
    const std::string groupID = created["chat"].value("chatId", "");
    ASSERT_FALSE(groupID.empty()) << created.dump();
    // A reference to the server's own chat store, not a copy, so the reads after the refused calls
    // see its present state.
    auto& chats = sampleServer->context().chats;
    const auto before = chats.find(groupID);
    ASSERT_TRUE(before);
    // Taken before the calls. A recorded notice of a rename or a membership change would raise it
    // even if the title and the members looked untouched.
    const int64_t lastSeq = chats.lastSeq(groupID);

    // Renaming the group, adding himself and removing one of its members.
    const std::vector<std::pair<Call, std::string>> calls = {
        {{HTTPMethod::POST, "messenger/group-title/" + groupID + "/"}, "group_title=Taken"},
        {{HTTPMethod::PUT, "messenger/group/" + groupID + "/"}, "members=" + member(3).profileID},
        {{HTTPMethod::DELETE, "messenger/group/" + groupID + "/" + member(1).profileID + "/"}, ""},
    };
    for (const auto& [call, body] : calls) {
        SCOPED_TRACE(call.path);
        EXPECT_EQ(statusCode(send(call.method, call.path, body, bertil->token())), "NOT_FOUND");
    }
    const auto after = chats.find(groupID);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->title, before->title);
    EXPECT_EQ(after->members, before->members);
    EXPECT_EQ(chats.lastSeq(groupID), lastSeq) << "a notice of the change was recorded";
}

} // namespace
} // namespace qvtest
