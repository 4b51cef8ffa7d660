/*
 * Runs the account service against the loopback server and checks both the requests it sends and
 * what the session's member looks like afterwards. A profile update is a PUT of the edited copy
 * followed, when accepted, by a GET that reads the stored profile back into the session's member.
 * The tests steer that path by choosing the status of each of the two answers, then inspect the
 * recorded requests, the completion's outcome and the member. Completions are captured in shared
 * outcome objects, which the tests wait on by running until the callback has arrived.
 */
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Platform/UI/Image.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using ProfileUpdateOutcome =
    ServiceOutcome<std::shared_ptr<QVUser>, std::shared_ptr<QVResponseStatus>>;

constexpr const char* kGeneralProfilePath = "/api/v1/profile/general/";
// The last segment is the member's unique_id, so it has to match the "u-1" used in editedMember.
constexpr const char* kStoredProfilePath = "/api/v1/profile/u-1/";

class QVAccountServiceTest : public RequestTestFixture {
protected:
    // The member as the profile editor hands it over: a copy of the session's member, edited.
    std::shared_ptr<QVUser> editedMember() {
        auto edited = BaseObject::objectWithProperties<QVUser>(
            nlohmann::json{{"unique_id", "u-1"}, {"first_name", "Grace"}, {"last_name", "Hopper"}});
        // Empty strings rather than unset values: they let the tests tell which empty fields are
        // left out of the request and which are sent.
        edited->professionalHeadline = "";
        edited->countryCode = "";
        edited->summary = "";
        edited->companyName = "Acme";
        edited->investorType =
            BaseObject::objectWithProperties<QVInvestorType>(nlohmann::json{{"code", "LP"}});
        edited->investorLevel = BaseObject::objectWithProperties<QVInvestorLevel>(
            nlohmann::json{{"unique_id", "SENIOR"}});
        // A 2 by 2 picture needs 16 bytes, four per pixel. Tests later compare this shared pointer
        // to see that the member holds this very image.
        edited->image = std::make_shared<platform::Image>(
            *platform::Image::withPixels(2, 2, std::vector<uint8_t>(16, 0xff)));
        return edited;
    }

    // Waits with EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // timeout the caller still gets the outcome, only without a recorded call.
    std::shared_ptr<ProfileUpdateOutcome> update(const std::shared_ptr<QVUser>& edited) {
        auto outcome = std::make_shared<ProfileUpdateOutcome>();
        account->updateUserWithCompletion(edited, recordInto(outcome));
        EXPECT_TRUE(waitForOutcome(outcome));
        return outcome;
    }

    // Looks the session up on each call, so a test sees the current member and not one remembered
    // from before the update. It needs a session, so sign in first.
    std::shared_ptr<QVUser> member() const { return sessionStorage->session()->user; }

    // The services belong to the base fixture, which is constructed before this initializer runs.
    std::shared_ptr<QVAccountService> account = services->accountService();
};

TEST_F(QVAccountServiceTest, TheMemberComesFromTheSessionAtOnce) {
    auto before = std::make_shared<ServiceOutcome<std::shared_ptr<QVUser>>>();
    account->fetchUserWithCompletion(recordInto(before));
    // There is no wait before this check, so the completion must have run inside the call. Without
    // a session it reports no member and no error.
    EXPECT_EQ(before->calls, 1);
    EXPECT_FALSE(before->result<0>());
    EXPECT_FALSE(before->error);

    signInWithToken("t-account");
    auto after = std::make_shared<ServiceOutcome<std::shared_ptr<QVUser>>>();
    account->fetchUserWithCompletion(recordInto(after));
    // Compares pointers: the caller receives the session's own member object, not an equal copy.
    EXPECT_EQ(after->result<0>(), member());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(QVAccountServiceTest, TagsAndPasswordChangesGoToTheServer) {
    server.route("POST", "/api/v1/profile/tags/", 200, envelope(true));
    std::vector<std::shared_ptr<QVTag>> tags;
    for (const char* slug : {"pe", "vc", "infra"}) {
        tags.push_back(BaseObject::objectWithProperties<QVTag>(nlohmann::json{{"slug", slug}}));
    }
    auto tagged = std::make_shared<ServiceOutcome<>>();
    account->updateUserTagsWithCompletion(tags, recordInto(tagged));
    ASSERT_TRUE(waitForOutcome(tagged));
    EXPECT_FALSE(tagged->error);
    // The slugs travel as one comma-separated parameter, in the order of the vector.
    EXPECT_EQ(server.lastRequest()->param("tags"), "pe,vc,infra");

    // The server's message reaches the screen on success and on refusal alike.
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        // The envelope is parsed back into JSON so that a message can be added inside its status.
        // Both answers use HTTP 200, so the refusal is carried by the body alone.
        nlohmann::json answer = nlohmann::json::parse(envelope(accepted));
        answer["status"]["message"] = accepted ? "Password changed" : "Old password is wrong";
        server.route("POST", "/api/v1/settings/password/", 200, answer.dump());
        auto changed = std::make_shared<ServiceOutcome<std::optional<std::string>>>();
        account->updateUserPasswordWithCompletion("old-secret", "new-secret", recordInto(changed));
        ASSERT_TRUE(waitForOutcome(changed));
        // An error is expected exactly when the answer is a refusal, yet the message is delivered
        // as a result in both cases.
        EXPECT_EQ(changed->error.has_value(), !accepted);
        EXPECT_EQ(changed->result<0>(), accepted ? "Password changed" : "Old password is wrong");
        auto sent = server.lastRequest();
        EXPECT_EQ(sent->param("old_password"), "old-secret");
        EXPECT_EQ(sent->param("new_password"), "new-secret");
    }
}

TEST_F(QVAccountServiceTest, AnUpdateSendsTheProfileAndReadsItBack) {
    signInWithToken("t-account");
    server.route("PUT", kGeneralProfilePath, 200, envelope(true));
    // The phone number appears only in this answer and the picture only in the edit, so the member
    // must end up combining the two sources.
    server.route("GET", kStoredProfilePath, 200,
                 envelope(true, {{"obj",
                                  {{"unique_id", "u-1"},
                                   {"first_name", "Grace"},
                                   {"last_name", "Hopper"},
                                   {"phone_number", "+442079460958"}}}}));
    auto edited = editedMember();
    auto outcome = update(edited);
    EXPECT_FALSE(outcome->error);
    // The result is the same object the session holds, so other holders of the member see the
    // update as well.
    EXPECT_EQ(outcome->result<0>(), member());
    EXPECT_EQ(member()->firstName, "Grace");
    EXPECT_EQ(member()->phoneNumber, "+442079460958") << "the server's fields";
    EXPECT_EQ(member()->image, edited->image) << "the uploaded picture";

    auto requests = server.requests();
    // Requests are recorded in order: index 0 is the PUT and index 1 the read-back. The assertion
    // guards both indexes.
    ASSERT_EQ(requests.size(), 2u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.fields.at("first_name"), "Grace");
    EXPECT_EQ(sent.fields.at("investor_type"), "LP");
    EXPECT_EQ(sent.fields.at("investor_level"), "SENIOR");
    // The company name goes out under the key "firm".
    EXPECT_EQ(sent.fields.at("firm"), "Acme");
    // An empty headline or country is not sent; an empty summary is.
    EXPECT_FALSE(sent.fields.contains("professional_headline"));
    EXPECT_FALSE(sent.fields.contains("country"));
    EXPECT_EQ(sent.fields.at("summary"), "");
    ASSERT_EQ(sent.files.size(), 1u);
    EXPECT_EQ(sent.files[0].name, "avatar");
    EXPECT_EQ(sent.files[0].fileName, "image.png");
    EXPECT_EQ(sent.files[0].contentType, "image/png");
    EXPECT_EQ(requests[1].path, kStoredProfilePath);
}

// The server keeps the change even when it cannot be read back: it is a success, and the
// member shows what was sent.
TEST_F(QVAccountServiceTest, AnAcceptedUpdateIsASuccessEvenWhenTheReadBackFails) {
    signInWithToken("t-account");
    server.route("PUT", kGeneralProfilePath, 200, envelope(true));
    // The PUT is accepted and only the GET fails, so the values checked below can come from
    // nowhere but the edit.
    server.route("GET", kStoredProfilePath, 500, envelope(false));
    auto edited = editedMember();
    auto outcome = update(edited);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(outcome->result<0>(), member());
    EXPECT_EQ(member()->firstName, "Grace");
    EXPECT_EQ(member()->lastName, "Hopper");
    EXPECT_EQ(member()->companyName, "Acme");
    EXPECT_EQ(member()->investorType, edited->investorType);
    // The edit held an empty headline, but the member is left with no headline value rather than
    // an empty string.
    EXPECT_FALSE(member()->professionalHeadline);
    EXPECT_EQ(member()->image, edited->image);
}

TEST_F(QVAccountServiceTest, ARefusedUpdateLeavesTheMemberAsItWas) {
    signInWithToken("t-account");
    server.route("PUT", kGeneralProfilePath, 400, envelope(false));
    auto outcome = update(editedMember());
    EXPECT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->result<0>());
    // "Ada" is the name from before the edit; seeing "Grace" here would mean the edit was applied
    // before the server accepted it.
    EXPECT_EQ(member()->firstName, "Ada");
    EXPECT_FALSE(member()->image);
    EXPECT_EQ(server.requestCount(), 1u) << "nothing read back";
}

// The edit is timed for a caller from the update to the read-back's answer, whatever it answered.
TEST_F(QVAccountServiceTest, AnAcceptedUpdateIsTimedAsAnAccountEdit) {
    signInWithToken("t-account");
    auto analytics = std::make_shared<RecordingAnalytics>();
    // The analytics member is reached through the base service class, hence the cast from the
    // account service interface.
    std::dynamic_pointer_cast<QVBaseService>(account)->analyticsService = analytics;
    // Time moves only when the test advances it, which makes an exact duration possible.
    ManualClockScope clock;
    const struct {
        const char* name;
        int updateStatus;
        int readBackStatus;
        size_t timings;
    } cases[] = {
        {"read back", 200, 200, 1},
        {"read-back failed", 200, 500, 1},
        {"refused", 400, 200, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        analytics->actions.clear();
        // Earlier rows have already left requests on the server, so the wait below counts from
        // here.
        const size_t requestsBefore = server.requestCount();
        server.route("PUT", kGeneralProfilePath, test.updateStatus,
                     envelope(test.updateStatus == 200));
        // A new gate for each row, since the previous one has been opened. While closed it holds
        // back the read-back's answer, leaving the update in flight.
        auto readBackHeld = std::make_shared<LoopbackServer::Gate>();
        server.route("GET", kStoredProfilePath,
                     LoopbackServer::Answer{
                         test.readBackStatus,
                         envelope(test.readBackStatus == 200, {{"obj", {{"unique_id", "u-1"}}}}),
                         "application/json",
                         {},
                         readBackHeld});
        auto outcome = std::make_shared<ProfileUpdateOutcome>();
        account->updateUserWithCompletion(editedMember(), recordInto(outcome));
        // A refused update sends no read-back, so waiting for a second request would only run into
        // the timeout.
        if (test.timings > 0) {
            // Two more requests mean the PUT was answered and the GET has arrived. Only then does
            // the clock move, so the 2.5 seconds fall entirely within the read-back; a timing that
            // stopped at the PUT's answer would be 0.
            ASSERT_TRUE(
                runMainLoopUntil([&] { return server.requestCount() == requestsBefore + 2; }));
            clock.advance(2.5);
        }
        // Opened only after the clock has moved, because the answer ends the timing.
        readBackHeld->open();
        ASSERT_TRUE(waitForOutcome(outcome));
        ASSERT_EQ(analytics->actions.size(), test.timings);
        if (test.timings == 0) continue;
        EXPECT_EQ(analytics->actions[0].first, QVNetworkRequestActionTypeAccountEdit);
        EXPECT_DOUBLE_EQ(analytics->actions[0].second, 2.5);
    }

    // Without a caller nothing is timed; the read-back still updates the member.
    analytics->actions.clear();
    // These routes replace the last row's refusal and its gated read-back.
    server.route("PUT", kGeneralProfilePath, 200, envelope(true));
    server.route("GET", kStoredProfilePath, 200,
                 envelope(true, {{"obj", {{"unique_id", "u-1"}, {"first_name", "Grete"}}}}));
    account->updateUserWithCompletion(editedMember(), {});
    // With no completion to wait on, the member itself is the signal. The edit says "Grace" and
    // the server "Grete", so this name can only come from the read-back, and the analytics check
    // after it runs once the update has finished.
    ASSERT_TRUE(runMainLoopUntil([&] { return member()->firstName == "Grete"; }));
    EXPECT_TRUE(analytics->actions.empty());
}

} // namespace
} // namespace qvtest
