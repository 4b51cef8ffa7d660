/*
 * Runs typed requests from the call to the delivered result, against a loopback server. The tests
 * look at three things: which thread maps the answer and which one delivers it, how often the
 * caller is called, and what it receives when the call fails. Waiting for the first result would
 * not reveal a second delivery, so settle() is run before the calls are counted.
 */
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLogoutRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPRequest.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Classes/Core/Requests/QVRequestPath.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestRows.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

class QVRequestRowPerform : public RequestTestFixture {
protected:
    // Runs the main queue through everything queued so far, the background mapping included.
    void settle() {
        bool reached = false;
        // Goes to a global queue and from there back to the main queue, so the flag is set by a
        // main-queue block that is queued later than this call. The main loop runs until that
        // block has been reached.
        platform::DispatchQueue::global(platform::QueuePriority::High)->async([&reached] {
            platform::DispatchQueue::main()->async([&reached] { reached = true; });
        });
        EXPECT_TRUE(runMainLoopUntil([&] { return reached; }));
    }
};

TEST_F(QVRequestRowPerform, TheAnswerIsMappedOffTheMainQueueAndDeliveredOnItOnce) {
    server.route("GET", "/api/v1/items/i-1/", 200, envelope(true, {{"name", "First"}}));
    auto outcome = performRow<NamedItemRequest>(QVBasePathComponents::withUniqueID("i-1"));
    settle();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_FALSE(outcome->error);
    // The second result records whether the mapping ran on the main thread. It must be false,
    // although the callback itself was on it.
    auto [name, mappedOnMain] = outcome->results;
    EXPECT_EQ(name, "First");
    EXPECT_FALSE(mappedOnMain);
}

// Whatever ends a call, the caller hears once: an error with the results' defaults, or the
// cancellation that stands for an error the errors hook took over.
TEST_F(QVRequestRowPerform, EveryFailureReachesTheCallerOnceWithDefaultResults) {
    // Three of the four cases need a route: a 500, a 200 whose envelope reports failure in spite
    // of its payload, and a 401. The fourth fails on its path component.
    server.route("GET", "/api/v1/news/broken/", 500, envelope(false));
    server.route("GET", "/api/v1/news/refused/", 200, envelope(false, {{"obj", {{"id", 1}}}}));
    server.route("GET", "/api/v1/news/gone/", 401, envelope(false));
    int signedOut = 0;
    deAuthorizationService->observeDeAuthorizationWithBlock([&] { ++signedOut; });
    struct Case {
        std::string uniqueID;
        std::string domain;
        int64_t code;
    };
    // Each cause keeps its own error domain: 500 is passed on as the code, and the refused
    // envelope becomes a validator error. The 401 is taken over by the hook and arrives as a
    // cancellation, and ".." is rejected as a path component.
    for (const auto& c : std::vector<Case>{
             {"broken", platform::kHTTPStatusErrorDomain, 500},
             {"refused", QVResponseValidatorErrorDomain, kQVResponseValidatorStatusError},
             {"gone", platform::kURLErrorDomain, platform::kURLErrorCancelled},
             {"..", kQVRequestErrorDomain, kQVRequestInvalidPathComponentError},
         }) {
        SCOPED_TRACE(c.uniqueID);
        auto outcome = performRow<QVNewsRequest>(QVBasePathComponents::withUniqueID(c.uniqueID));
        settle();
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->onMainThread);
        ASSERT_TRUE(outcome->error);
        EXPECT_TRUE(outcome->error->is(c.domain, c.code))
            << outcome->error->domain << " " << outcome->error->code;
        // Even "refused", whose answer did contain an object, must give a null result.
        EXPECT_EQ(std::get<0>(outcome->results), nullptr);
    }
    // Counted over all four cases, so the 401 signs out exactly once and the other failures do
    // not.
    EXPECT_EQ(signedOut, 1);
}

TEST_F(QVRequestRowPerform, ACallThatOnlyReportsGivesItsStatus) {
    // The answer holds nothing but a status, and that status object is itself the result given to
    // the caller.
    server.route("POST", "/api/v1/events/e-1/rsvp/", 200,
                 R"({"status": {"isSuccess": true, "message": "See you there"}})");
    auto rsvp = performRow<QVEventRSVPRequest>(QVBasePathComponents::withUniqueID("e-1"));
    ASSERT_TRUE(std::get<0>(rsvp->results));
    EXPECT_EQ(std::get<0>(rsvp->results)->message, "See you there");

    server.route("GET", "/api/v1/logout/", 200, "");
    auto request = requestCreator->requestWithClass<QVLogoutRequest>();
    // The logout answer has an empty body. With validation skipped, this must end without an error
    // and with a null status.
    request->shouldSkeepValidation = true;
    int calls = 0;
    std::optional<QVError> error;
    request->perform([&](std::shared_ptr<QVResponseStatus> status, std::optional<QVError> e) {
        EXPECT_EQ(status, nullptr);
        error = e;
        ++calls;
    });
    ASSERT_TRUE(runMainLoopUntil([&] { return calls > 0; }));
    EXPECT_FALSE(error);
}

} // namespace
} // namespace qvtest
