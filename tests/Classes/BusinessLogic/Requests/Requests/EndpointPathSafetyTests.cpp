/*
 * Checks that a request whose path components can't form a proper path fails with an invalid path
 * component error and sends nothing, while odd but usable identifiers arrive unchanged. The cases
 * in the table hold makers rather than requests, so each request is built inside the loop from the
 * fixture's creator and performed before the next one. The server's request count is read once
 * after the loop and covers all the cases together.
 */
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVRemoveBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVRemoveUserFromGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVReportRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsMarkAsReadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/Core/Requests/QVRequestPath.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/Requests/EndpointRowTestSupport.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

class EndpointPathSafety : public RequestTestFixture {
protected:
    EndpointPathSafety() {
        // The catch-all path answers 200 wherever a bad identifier might lead, so a request that
        // did go out would succeed and could not pass for a refusal.
        for (const char* method : {"GET", "POST", "PUT", "DELETE"})
            server.route(method, "/*", 200, envelope(true));
    }
};

// Every kind of placeholder refuses a value that would leave its path segment, before anything
// is sent: an empty text would also turn a call on one item into a call on the list.
TEST_F(EndpointPathSafety, ABadValueInAnyPlaceholderIsRefusedBeforeSending) {
    // Both ids are optional so that a case can leave one unset: `removeUser("c-1", std::nullopt)`
    // fills the chat id and leaves the member id missing.
    auto removeUser = [](std::optional<std::string> chatID, std::optional<std::string> userID) {
        return makeRow<QVRemoveUserFromGroupChatRequest>({}, [=](auto& c) {
            c.chatID = chatID;
            c.userID = userID;
        });
    };
    auto changeSetting = [](std::optional<std::string> code,
                            std::optional<QVChangeSettingsRequestPathComponents::Value> value) {
        // The code and the value are set independently, so a case can spoil one while the other
        // stays valid.
        return makeRow<QVChangeSettingsRequest>({}, [=](auto& c) {
            c.settingCode = code;
            c.settingValue = value;
        });
    };
    struct Case {
        std::string description;
        EndpointMaker make;
    };
    const std::vector<Case> cases = {
        {"content id ..", makeRow<QVNewsRequest>({}, QVBasePathComponents::withUniqueID(".."))},
        {"content id with /",
         makeRow<QVNewsRequest>({}, QVBasePathComponents::withUniqueID("n-1/../../admin"))},
        {"no path components", makeRow<QVNewsRequest>()},
        {"bookmark id .",
         makeRow<QVRemoveBookmarkRequest>({}, QVBasePathComponents::withUniqueID("."))},
        {"empty id beside parameters",
         makeRow<QVReportRequest>([](auto& p) { p.comment = "spam"; },
                                  QVBasePathComponents::withUniqueID(""))},
        {"chat id ..", removeUser("..", "u-1")},
        {"member id with /", removeUser("c-1", "u-1/u-2")},
        {"member id missing", removeUser("c-1", std::nullopt)},
        {"report type ..", makeRow<QVSendChatEventRequest>({},
                                                           [](auto& c) {
                                                               c.chatID = "c-1";
                                                               c.reportType = "..";
                                                           })},
        {"message id with /", makeRow<QVSendChatMessageEventRequest>({},
                                                                     [](auto& c) {
                                                                         c.chatID = "c-1";
                                                                         c.reportType = "viewed";
                                                                         c.messageID = "m/1";
                                                                     })},
        {"setting code empty", changeSetting("", true)},
        {"setting code with /", changeSetting("LS/../ADMIN", true)},
        {"setting value missing", changeSetting("LS-SOUND", std::nullopt)},
        {"empty notification id",
         makeRow<QVFeedNotificationsMarkAsReadRequest>({}, QVBasePathComponents::withUniqueID(""))},
        {"one id where two are needed",
         [](QVRequestCreator& creator) {
             // Built by hand because makeRow fills the row's own component type. Here the request
             // gets the plain base type, which carries `uniqueID` but not the separate chat and
             // user ids this path needs.
             auto request = creator.requestWithClass<QVRemoveUserFromGroupChatRequest>();
             request->pathComponents = std::make_shared<QVBasePathComponents>();
             request->pathComponents->uniqueID = "c-1";
             return request;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Waits for the completion, so the checks below see a finished outcome.
        auto outcome = performAndWait(c.make(*requestCreator));
        EXPECT_TRUE(outcome->onMainThread);
        // A refusal must still complete the call, and do so exactly once.
        EXPECT_EQ(outcome->calls, 1);
        // Stops the test here, since the next line dereferences the error.
        ASSERT_TRUE(outcome->error);
        EXPECT_TRUE(outcome->error->is(kQVRequestErrorDomain, kQVRequestInvalidPathComponentError));
        // No response was received, so there is no status to report.
        EXPECT_FALSE(outcome->status);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    // A refused value is reported to the caller through the error and must not be logged as an
    // error too.
    EXPECT_TRUE(errorLogs->errors().empty());
}

// Values that stay inside their segment travel encoded, so the server sees them whole.
TEST_F(EndpointPathSafety, OddButSafeIdentifiersReachTheServerWhole) {
    auto outcome = performAndWait(makeRow<QVRemoveUserFromGroupChatRequest>({}, [](auto& c) {
        // Left unencoded, the `?` would start a query and the `#` a fragment, cutting the path
        // short.
        c.chatID = "c 1?x=#";
        // Three dots are an ordinary segment name; just `.` and `..` have a special meaning in a
        // path.
        c.userID = "...";
    })(*requestCreator));
    ASSERT_FALSE(outcome->error);
    auto recorded = *server.lastRequest();
    EXPECT_EQ(recorded.path, "/api/v1/messenger/group/c 1?x=#/.../");
    // An empty query shows that `?x=` stayed part of the chat id.
    EXPECT_EQ(recorded.query, "");
}

} // namespace
} // namespace qvtest
