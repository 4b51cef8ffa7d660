/*
 * Checks the services that fetch one content object by id, along with the event, job and syndicate
 * actions. A table describes eight fetches in a common form, so the same test body can run the
 * success and failure rules over each of them: one completion, an object or an error, and a timing
 * reported only on success. Typed completions are turned into base object deliveries to make that
 * possible, and the class is checked afterwards. The remaining tests cover what is special to a
 * service, such as the syndicate's access status and the event messages.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Event/QVEventService.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmService.h"
#include "Classes/BusinessLogic/Services/Job/QVJobService.h"
#include "Classes/BusinessLogic/Services/News/QVNewsService.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingService.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireService.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateService.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersService.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qvtest {
namespace {

using ContentFetchDelivery = Delivery<std::shared_ptr<QVBaseObject>>;

// A completion for one content class that hands the object on as a base object.
template <class T>
QVCompletion<std::shared_ptr<T>>
fetchedAsBaseObject(const std::shared_ptr<ContentFetchDelivery>& delivery) {
    // The block is captured by value because the completion runs after this function has returned.
    // The typed pointer turns into a base pointer in the call to done, which lets one delivery
    // type serve all the content classes in the table.
    return
        [done = record(delivery).block()](std::shared_ptr<T> object, std::optional<QVError> error) {
            done(std::move(object), std::move(error));
        };
}

// One fetch operation: what it asks, the timing it reports, how it starts and what it delivers.
struct ContentFetchCase {
    const char* name;
    // The part between "/api/v1/" and the id, with its closing slash: "events/" and the id x1 give
    // /api/v1/events/x1/.
    const char* path;
    QVNetworkRequestActionType timing;
    std::function<void(const std::string&, const std::shared_ptr<ContentFetchDelivery>&)> fetch;
    // Needed because the delivery holds a base pointer: a fetch that built the wrong class would
    // otherwise go unnoticed.
    std::function<bool(const std::shared_ptr<QVBaseObject>&)> isOfKind;
};

class QVContentFetchServicesTest : public ContentServicesTest {
protected:
    // The registry's service, reporting its timings to the test.
    template <class Service> std::shared_ptr<Service> timed(std::shared_ptr<Service> service) {
        // The analytics property belongs to the base class of the implementation, so the cast
        // looks at the object behind the service type. It gives null for a service not built on
        // QVBaseService, so this helper must only be used with those that are.
        std::dynamic_pointer_cast<QVBaseService>(service)->analyticsService = analytics;
        return service;
    }

    // The order of the entries matters, as the test for the 401 answer picks the news fetch by its
    // index. The entries capture the fixture, so they must not outlive the test.
    std::vector<ContentFetchCase> fetchCases() {
        return {
            {"event", "events/", QVNetworkRequestActionTypeEvent,
             [this](const std::string& id, const auto& d) {
                 timed(services->eventService())
                     ->fetchEventWithUniqueIDCompletion(id, fetchedAsBaseObject<QVEvent>(d));
             },
             isObjectOfClass<QVEvent>},
            {"firm", "firm/", QVNetworkRequestActionTypeFirm,
             [this](const std::string& id, const auto& d) {
                 timed(services->firmService())
                     ->firmWithIDCompletion(id, fetchedAsBaseObject<QVFirm>(d));
             },
             isObjectOfClass<QVFirm>},
            {"job", "jobs/", QVNetworkRequestActionTypeJob,
             [this](const std::string& id, const auto& d) {
                 timed(services->jobService())
                     ->jobWithIDCompletion(id, fetchedAsBaseObject<QVJob>(d));
             },
             isObjectOfClass<QVJob>},
            {"news", "news/", QVNetworkRequestActionTypeNews,
             [this](const std::string& id, const auto& d) {
                 timed(services->newsService())
                     ->loadNewsWithUniqueIDCompletion(id, fetchedAsBaseObject<QVNews>(d));
             },
             isObjectOfClass<QVNews>},
            {"ranking", "ranking-lists/", QVNetworkRequestActionTypeRanking,
             [this](const std::string& id, const auto& d) {
                 timed(services->rankingService())
                     ->fetchRankingWithUniqueIDCompletion(id, fetchedAsBaseObject<QVRanking>(d));
             },
             isObjectOfClass<QVRanking>},
            {"search and hire", "snh/", QVNetworkRequestActionTypeSearchesHires,
             [this](const std::string& id, const auto& d) {
                 timed(services->searchAndHireService())
                     ->searchAndHireWithIDCompletion(id, fetchedAsBaseObject<QVSearchAndHire>(d));
             },
             isObjectOfClass<QVSearchAndHire>},
            {"syndicate", "syndicate/", QVNetworkRequestActionTypeSyndicate,
             [this](const std::string& id, const auto& d) {
                 timed(services->syndicateService())
                     ->fetchSyndicateWithUniqueIDCompletion(id,
                                                            fetchedAsBaseObject<QVSyndicate>(d));
             },
             isObjectOfClass<QVSyndicate>},
            {"profile", "profile/", QVNetworkRequestActionTypeProfile,
             [this](const std::string& id, const auto& d) {
                 timed(services->usersService())
                     ->userWithUniqueIDCompletion(id, fetchedAsBaseObject<QVUser>(d));
             },
             isObjectOfClass<QVUser>},
        };
    }
};

TEST_F(QVContentFetchServicesTest, EachFetchDeliversTheObjectOfItsKindAndReportsItsTiming) {
    for (const auto& test : fetchCases()) {
        SCOPED_TRACE(test.name);
        // The recorder is shared by all rounds, and each round expects exactly one timing, so the
        // earlier ones have to go.
        analytics->actions.clear();
        const std::string path = std::string("/api/v1/") + test.path + "x1/";
        // One body serves every kind: the id is given under both unique_id and id, so it does not
        // matter here which of the two a class reads.
        server.route("GET", path, 200,
                     ok({{"obj", {{"unique_id", "x1"}, {"id", "x1"}, {"title", "A title"}}}}));
        auto fetched = delivery<std::shared_ptr<QVBaseObject>>();
        test.fetch("x1", fetched);
        ASSERT_TRUE(waitFor(fetched));
        EXPECT_EQ(fetched->calls, 1);
        EXPECT_FALSE(fetched->error);
        EXPECT_TRUE(fetched->onMainThread);
        // Ends the test when there is no object, since the id is read through this pointer below.
        ASSERT_TRUE(fetched->result());
        EXPECT_TRUE(test.isOfKind(fetched->result()));
        EXPECT_EQ(fetched->result()->uniqueID, "x1");
        EXPECT_EQ(server.lastRequest()->method, "GET");
        EXPECT_EQ(server.lastRequest()->path, path);
        ASSERT_EQ(analytics->actions.size(), 1u);
        EXPECT_EQ(analytics->actions[0].first, test.timing);
        // The length of a fetch cannot be foreseen, so only its sign is checked.
        EXPECT_GE(analytics->actions[0].second, 0.0);
    }
}

// A failure is never a success with an empty object: no object, the error, and no timing.
TEST_F(QVContentFetchServicesTest, AFailedFetchDeliversNoObjectAndReportsNoTiming) {
    // The first two answers carry a complete object on purpose of the check: a fetch that mapped
    // the body without looking at the HTTP status or at the envelope's success flag would deliver
    // it. The third has a good status but a body that cannot be parsed.
    const struct {
        const char* name;
        int status;
        std::string body;
    } answers[] = {
        {"server error", 500, envelope(false, {{"obj", {{"unique_id", "x1"}}}})},
        {"refused in the envelope", 200, envelope(false, {{"obj", {{"unique_id", "x1"}}}})},
        {"not JSON", 200, "<html>"},
    };
    // Three answers for eight fetches make 24 rounds; the trace names both, so a failure can be
    // traced to its pair.
    for (const auto& answer : answers) {
        for (const auto& test : fetchCases()) {
            SCOPED_TRACE(std::string(answer.name) + ", " + test.name);
            analytics->actions.clear();
            server.route("GET", std::string("/api/v1/") + test.path + "x1/", answer.status,
                         answer.body);
            auto fetched = delivery<std::shared_ptr<QVBaseObject>>();
            test.fetch("x1", fetched);
            ASSERT_TRUE(waitFor(fetched));
            EXPECT_EQ(fetched->calls, 1);
            EXPECT_TRUE(fetched->error);
            EXPECT_FALSE(fetched->result());
            EXPECT_TRUE(analytics->actions.empty());
        }
    }
}

// The errors handler takes a 401 over; the caller still hears once, with the cancellation.
TEST_F(QVContentFetchServicesTest, AHandledUnauthorizedAnswerEndsTheFetchWithACancellation) {
    int signedOut = 0;
    deAuthorizationService->observeDeAuthorizationWithBlock([&] { ++signedOut; });
    server.route("GET", "/api/v1/news/x1/", 401, envelope(false));
    auto fetched = delivery<std::shared_ptr<QVBaseObject>>();
    // Index 3 is the news entry, after event, firm and job, and has to match the route set above.
    // A new entry placed before it in the table would send this fetch to another path.
    fetchCases()[3].fetch("x1", fetched);
    ASSERT_TRUE(waitFor(fetched));
    EXPECT_TRUE(fetched->failedWith(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_FALSE(fetched->result());
    // The sign-out is announced once for the one 401 answer, while the caller sees a cancellation
    // and not the 401 itself.
    EXPECT_EQ(signedOut, 1);
}

TEST_F(QVContentFetchServicesTest, ASyndicateTakesTheAccessStatusAtTheTopOfTheAnswer) {
    // In the first case the two places disagree, RESTRICTED inside the object and GRANTED beside
    // it, so the result tells which one was used. The second leaves the outer value out and shows
    // that the object's own status then stands.
    const struct {
        const char* name;
        nlohmann::json answer;
        uint64_t accessStatus;
    } cases[] = {
        {"top level wins",
         {{"obj", {{"unique_id", "s1"}, {"access_status", "RESTRICTED"}}},
          {"access_status", "GRANTED"}},
         QVSyndicateAccessStatusGranted},
        {"object alone",
         {{"obj", {{"unique_id", "s1"}, {"access_status", "PENDING"}}}},
         QVSyndicateAccessStatusPending},
    };
    auto syndicates = services->syndicateService();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        server.route("GET", "/api/v1/syndicate/s1/", 200, ok(test.answer));
        auto fetched = delivery<std::shared_ptr<QVSyndicate>>();
        syndicates->fetchSyndicateWithUniqueIDCompletion("s1", record(fetched));
        ASSERT_TRUE(waitFor(fetched));
        ASSERT_TRUE(fetched->result());
        EXPECT_EQ(fetched->result()->accessStatus, test.accessStatus);
    }
}

// The event actions hand over the server's text for the member, also when it refused.
TEST_F(QVContentFetchServicesTest, AnEventActionDeliversTheServersMessage) {
    using Action =
        void (QVEventService::*)(const std::string&, QVCompletion<std::optional<std::string>>);
    const struct {
        const char* name;
        // A member pointer lets one loop run all three actions. In the call, the parentheses
        // around the object and the pointer are required, because a function call binds more
        // tightly than the .* operator.
        Action action;
        const char* path;
    } actions[] = {
        {"invitation", &QVEventService::requestInvitationWithUniqueIDCompletion,
         "/api/v1/events/e1/request-invite/"},
        {"rsvp", &QVEventService::rsvpWithUniqueIDCompletion, "/api/v1/events/e1/rsvp/"},
        {"cancel", &QVEventService::cancelRSVPWithUniqueIDCompletion, "/api/v1/events/e1/cancel/"},
    };
    // Failure and message are independent of each other: a refusal comes with HTTP status 200 and
    // has both an error and a text, while the 503 with an empty body has an error and no text.
    const struct {
        const char* name;
        int status;
        std::string body;
        bool failed;
        std::optional<std::string> message;
    } answers[] = {
        {"accepted", 200, R"({"status":{"isSuccess":true,"message":"See you there"}})", false,
         "See you there"},
        {"refused", 200, R"({"status":{"isSuccess":false,"message":"The event is full"}})", true,
         "The event is full"},
        {"server error", 503, "", true, std::nullopt},
    };
    auto events = services->eventService();
    for (const auto& action : actions) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(action.name) + ", " + answer.name);
            server.route("POST", action.path, answer.status, answer.body);
            auto done = delivery<std::optional<std::string>>();
            ((*events).*action.action)("e1", record(done));
            ASSERT_TRUE(waitFor(done));
            EXPECT_EQ(server.lastRequest()->method, "POST");
            EXPECT_EQ(server.lastRequest()->path, action.path);
            // Error and message are compared separately, so a refusal that lost its text or a
            // message that hid the error would each fail.
            EXPECT_EQ(done->error.has_value(), answer.failed);
            EXPECT_EQ(done->result(), answer.message);
        }
    }
}

TEST_F(QVContentFetchServicesTest, ApplyingToAJobAndAskingForSyndicateAccessPassTheErrorOn) {
    // The two actions differ in method: applying is a GET on the job's instruction path, asking
    // for access is a POST. Their completions carry no value, so the error is the only sign of the
    // outcome.
    const struct {
        const char* name;
        const char* method;
        const char* path;
        std::function<void(QVCompletion<>)> act;
    } actions[] = {
        {"apply", "GET", "/api/v1/jobs/instruction/j1/",
         [this](QVCompletion<> done) {
             services->jobService()->applyJobWithIDCompletion("j1", std::move(done));
         }},
        {"access", "POST", "/api/v1/syndicate/request-access/s1/",
         [this](QVCompletion<> done) {
             services->syndicateService()->requestAccessToSyndicateWithUniqueIDCompletion(
                 "s1", std::move(done));
         }},
    };
    for (const auto& action : actions) {
        for (bool accepted : {true, false}) {
            SCOPED_TRACE(std::string(action.name) + (accepted ? ", accepted" : ", refused"));
            // The status and the envelope agree in each round: 200 with a success, or 500 with a
            // failure. An error must be present in the second round only.
            server.route(action.method, action.path, accepted ? 200 : 500, envelope(accepted));
            auto done = delivery<>();
            action.act(record(done));
            ASSERT_TRUE(waitFor(done));
            EXPECT_EQ(done->calls, 1);
            EXPECT_EQ(server.lastRequest()->method, action.method);
            EXPECT_EQ(done->error.has_value(), !accepted);
        }
    }
}

} // namespace
} // namespace qvtest
