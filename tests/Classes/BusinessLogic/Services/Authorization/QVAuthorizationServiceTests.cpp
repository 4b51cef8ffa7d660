/*
 * Drives the calls for sign-in, session restore, sign-out and password reset against a loopback
 * HTTP server, and checks what each one leaves behind. A typical test sets the server's answer or
 * scripts the Google kit, makes the call, waits for its outcome, and then looks at the session,
 * the keychain and the journal. The journal is shared with the recording services, so the order of
 * its entries shows which step ran before which. Tests that loop over cases keep one fixture for
 * all rounds, so whatever a round leaves in the journal has to be cleared before the next.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Services/GoogleAuthorization/QVGoogleAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Device/GoogleSignInSession.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/HTTPSession.h"
#include "Platform/Net/URLError.h"
#include "Platform/Storage/Keychain.h"
#include "tests/Classes/BusinessLogic/Services/Authorization/AuthorizationTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qvtest {
namespace {

using testing::ElementsAre;

class QVAuthorizationServiceTest : public AuthorizationTestFixture {
protected:
    // Asks the storage again on each call, so one test can compare the state before and after a
    // step. The pointer is null while nobody is signed in.
    std::shared_ptr<QVSession> session() const { return sessionStorage->session(); }
};

TEST_F(QVAuthorizationServiceTest, TheEmailCheckTellsAKnownMemberFromANewOne) {
    struct Case {
        std::string name;
        int httpStatus;
        nlohmann::json status;
        // Empty means that the check has to succeed; the description is then not looked at.
        std::optional<int64_t> errorCode;
        std::string description;
    };
    // All four rows answer 200 with isSuccess true, so only the code word decides: the
    // existing-user word succeeds, the new-user word gives -17, and an unfamiliar or missing word
    // gives -18.
    for (const auto& c : std::vector<Case>{
             {"known", 200, {{"isSuccess", true}, {"code", "SUCCESS_EXISTINGUSER"}}, {}, ""},
             {"new",
              200,
              {{"isSuccess", true}, {"code", "SUCCESS_NEWUSER"}},
              -17,
              "User does not exist"},
             {"other word",
              200,
              {{"isSuccess", true}, {"code", "SUCCESS_LATER"}},
              -18,
              "Unknown error"},
             {"no word", 200, {{"isSuccess", true}}, -18, "Unknown error"},
         }) {
        SCOPED_TRACE(c.name);
        // The wizard data is the same in every row. When the error rows deliver no email data, it
        // is because the service held it back, not because the server left it out.
        nlohmann::json answer = {
            {"status", c.status},
            {"wizardData", {{"email", "ada@example.com"}, {"greetings", "Welcome back, Ada"}}}};
        server.route("POST", "/api/v1/wizard/QVSUW_STEP0100_EMAIL/", c.httpStatus, answer.dump());
        auto outcome = std::make_shared<ServiceOutcome<std::shared_ptr<QVEmailData>>>();
        authorizationService->validateEmailWithCompletionBlock("ada@example.com",
                                                               recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        auto emailData = std::get<0>(outcome->results);
        if (c.errorCode) {
            ASSERT_TRUE(outcome->error);
            EXPECT_TRUE(outcome->error->is(QVLoginServiceImplementationErrorDomain, *c.errorCode));
            EXPECT_EQ(outcome->error->localizedDescription(), c.description);
            EXPECT_FALSE(emailData);
        } else {
            EXPECT_FALSE(outcome->error);
            ASSERT_TRUE(emailData);
            EXPECT_EQ(emailData->greetings, "Welcome back, Ada");
        }
        EXPECT_EQ(server.lastRequest()->param("email"), "ada@example.com");
    }
    // Checking an address must not sign anyone in. The journal is not cleared between the rows, so
    // an entry written in any round would still show here.
    EXPECT_FALSE(session());
    EXPECT_FALSE(keychainHoldsSession());
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(QVAuthorizationServiceTest, AnEmailLoginKeepsTheSessionAndRunsTheLoginActionsFirst) {
    server.route("POST", "/api/v1/auth/", 200, envelope(true, sessionAnswer("t-1")));
    auto outcome = std::make_shared<ServiceOutcome<>>();
    // A copy taken inside the completion. Reading the journal after the wait could also show
    // entries written once the caller had been told, and so would not prove the order.
    std::vector<std::string> journalAtCompletion;
    authorizationService->loginWithEmailAndPasswordCompletion(
        "ada@example.com", "correct horse", [&](std::optional<QVError> error) {
            outcome->error = error;
            journalAtCompletion = journal->entries;
            ++outcome->calls;
        });
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    // Here the login actions and the "Logged in" entry come before the caller's completion; with a
    // restored session the caller comes first.
    EXPECT_THAT(journalAtCompletion, ElementsAre("login actions", "Logged in"));
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->token, "t-1");
    EXPECT_EQ(session()->user->firstName, "Ada");
    EXPECT_TRUE(keychainHoldsSession());
    auto request = server.lastRequest();
    EXPECT_EQ(request->param("email"), "ada@example.com");
    EXPECT_EQ(request->param("password"), "correct horse");

    // Later calls carry the session.
    server.route("POST", "/api/v1/auth/password/reset/", 200, envelope(true));
    auto reset = std::make_shared<ServiceOutcome<>>();
    authorizationService->resetPasswordForEmailCompletion("ada@example.com", recordInto(reset));
    ASSERT_TRUE(waitForOutcome(reset));
    EXPECT_FALSE(reset->error);
    // The token of the login answer, "t-1", comes back in the header behind the word "Token", with
    // nothing in the test setting it.
    EXPECT_EQ(server.lastRequest()->header("authorization"), "Token t-1");
}

// A refused login, or an answer that carries no session, changes nothing.
TEST_F(QVAuthorizationServiceTest, AFailedLoginLeavesEverythingAsItWas) {
    struct Case {
        std::string name;
        int httpStatus;
        std::string body;
    };
    // A session answer whose token is present but empty, as opposed to the last row below, where
    // the token key is absent.
    nlohmann::json noToken = sessionAnswer("");
    // Three of the four rows answer 200, so the HTTP status alone must not count as a login. The
    // last two even report success in the envelope and still have to fail for want of a token.
    for (const auto& c : std::vector<Case>{
             {"refused", 200, envelope(false)},
             {"server error", 500, envelope(false)},
             {"empty token", 200, envelope(true, noToken)},
             {"no token", 200, envelope(true, {{"profile", {{"unique_id", "u-1"}}}})},
         }) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/api/v1/auth/", c.httpStatus, c.body);
        auto outcome = std::make_shared<ServiceOutcome<>>();
        authorizationService->loginWithEmailAndPasswordCompletion("ada@example.com", "wrong",
                                                                  recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        EXPECT_TRUE(outcome->error);
        // Checked inside the loop, so that a row which wrongly signs in is named by the trace and
        // not hidden by the rows after it.
        EXPECT_FALSE(session());
        EXPECT_FALSE(keychainHoldsSession());
        EXPECT_TRUE(journal->entries.empty());
    }
}

TEST_F(QVAuthorizationServiceTest, AGoogleLoginSendsTheAccountsTokenAndTellsANewMember) {
    auto google = platform::GoogleSignInSession::shared();
    // Two rounds: the answer says new_user true, or has no such key, which has to be reported as
    // false. The second round logs in over the session left by the first.
    for (std::optional<bool> newUser : {std::optional<bool>(true), std::optional<bool>()}) {
        SCOPED_TRACE(newUser.has_value());
        nlohmann::json answer = sessionAnswer("g-1");
        if (newUser) answer["new_user"] = *newUser;
        server.route("POST", "/api/v1/auth/google/", 200, envelope(true, answer));
        int presented = 0;
        int dismissed = 0;
        auto outcome = std::make_shared<ServiceOutcome<bool>>();
        authorizationService
            ->loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
                [&](const auto& page) {
                    EXPECT_TRUE(page);
                    ++presented;
                },
                [&](const auto&) { ++dismissed; }, recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        EXPECT_FALSE(outcome->error);
        EXPECT_EQ(std::get<0>(outcome->results), newUser.value_or(false));
        // The sign-in page is handed over once and dismissed once per login; the counters are
        // local to the round.
        EXPECT_EQ(presented, 1);
        EXPECT_EQ(dismissed, 1);
        // What goes to the server is the access token of the kit's account. The session token
        // "g-1" travels the other way, in the answer.
        EXPECT_EQ(server.lastRequest()->param("access_token"),
                  platform::GoogleUser::sample().accessToken);
        EXPECT_EQ(session()->token, "g-1");
        EXPECT_THAT(journal->entries, ElementsAre("login actions", "Logged in"));
        // Without this the second round would find four entries where ElementsAre expects two.
        journal->entries.clear();
    }
    // Only the address and the basic profile are asked for, interactively.
    ASSERT_EQ(google->requests().size(), 2u);
    EXPECT_FALSE(google->requests().front().silently);
    EXPECT_THAT(google->requests().front().scopes, ElementsAre("email", "profile"));
}

TEST_F(QVAuthorizationServiceTest, ACancelledGoogleSignInSendsNothing) {
    // Scripts the result of the kit's sign-in flow, so the failure arises before there is any
    // account token to send.
    platform::GoogleSignInSession::shared()->scriptOutcome(
        QVError{platform::kGoogleSignInErrorDomain,
                platform::kGoogleSignInCanceledError,
                {{kQVLocalizedDescriptionKey, "The user canceled the sign-in flow."}}});
    auto outcome = std::make_shared<ServiceOutcome<bool>>();
    // Both page blocks are null here: a caller may leave them out, and the completion still has to
    // be called.
    authorizationService->loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
        nullptr, nullptr, recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(std::get<0>(outcome->results));
    ASSERT_TRUE(outcome->error);
    // A cancellation is translated from the kit's domain and code into the application's own,
    // while the description is carried over unchanged.
    EXPECT_TRUE(outcome->error->is(kQVApplicationErrorDomain, kQVGoogleSignInCancelledError));
    EXPECT_EQ(outcome->error->localizedDescription(), "The user canceled the sign-in flow.");

    // Any other failure of the kit arrives as it is.
    QVError other{platform::kGoogleSignInErrorDomain, -1, {}};
    platform::GoogleSignInSession::shared()->scriptOutcome(other);
    auto failed = std::make_shared<ServiceOutcome<bool>>();
    authorizationService->loginWithGooglePresentViewControllerBlockDismissViewContrBlockCompletion(
        nullptr, nullptr, recordInto(failed));
    ASSERT_TRUE(waitForOutcome(failed));
    EXPECT_EQ(failed->error, other);
    // Counted after both failures, so neither the cancelled nor the failed sign-in reached the
    // server.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(session());
    EXPECT_TRUE(journal->entries.empty());
}

// The caller hears first: it opens the signed-in screens before any of the member's requests can
// be refused, so that a refusal finds them to close.
TEST_F(QVAuthorizationServiceTest, ARestoredSessionSignsInWithoutARequest) {
    // Built from the same JSON as a login answer and then archived, which gives the form in which
    // a kept session is handed to the restore call.
    auto kept = BaseObject::objectWithProperties<QVSession>(sessionAnswer("kept"));
    auto outcome = std::make_shared<ServiceOutcome<>>();
    // The completion writes its own journal entry before passing the error on, so its place among
    // the login actions can be read from the journal.
    authorizationService->restoreSessionWithDataCompletion(
        kept->archivedValue(), [&, record = recordInto(outcome)](std::optional<QVError> error) {
            journal->record("restored");
            record(std::move(error));
        });
    // No waiting comes before this line: the completion has to run inside the restore call itself.
    EXPECT_EQ(outcome->calls, 1) << "before the call returns";
    EXPECT_FALSE(outcome->error);
    EXPECT_THAT(journal->entries, ElementsAre("restored", "login actions", "Logged in"));
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->token, "kept");
    EXPECT_EQ(server.requestCount(), 0u);
}

// Only a session with a token is used; anything else signs nobody in.
TEST_F(QVAuthorizationServiceTest, AMalformedKeptSessionIsRefused) {
    auto tokenless = BaseObject::objectWithProperties<QVSession>(sessionAnswer(""));
    auto user = BaseObject::objectWithProperties<QVUser>(nlohmann::json{{"unique_id", "u-1"}});
    // Five kinds of bad data: a session with an empty token, a well-formed archive of another
    // class, a bare string, an empty object and null. Each must end in an error, not in a partly
    // restored session.
    for (const auto& data : std::vector<nlohmann::json>{
             tokenless->archivedValue(), user->archivedValue(), nlohmann::json("session"),
             nlohmann::json::object(), nlohmann::json()}) {
        SCOPED_TRACE(data.dump());
        auto outcome = std::make_shared<ServiceOutcome<>>();
        authorizationService->restoreSessionWithDataCompletion(data, recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        EXPECT_TRUE(outcome->error);
        EXPECT_FALSE(session());
        EXPECT_TRUE(journal->entries.empty());
    }
}

// However the server answers, the member is signed out, in one order, and the kept session is
// gone before the answer.
TEST_F(QVAuthorizationServiceTest, ALogoutResetsEverythingInItsOrderWhateverTheServerAnswers) {
    auto google = platform::GoogleSignInSession::shared();
    auto settingsStorage = std::dynamic_pointer_cast<QVSettingsStorageServiceImplementation>(
        services->settingsStorageService());
    // The HTTP session whose Authorization header the note below reads, to see when the token
    // stops being sent.
    auto sharedSession = requestCreator->sessionManager();
    // The note is evaluated when an entry is recorded, so each entry freezes the state at that
    // moment. An entry written after the Google sign-out but before the header is removed would
    // read "google 1, header set".
    journal->note = [&] {
        return "google " + std::to_string(google->signOutCount()) + ", header " +
               (sharedSession->headerValue("Authorization") ? "set" : "gone") + ", session " +
               (session() ? "held" : "gone");
    };
    for (int httpStatus : {200, 500, 401, 404}) {
        SCOPED_TRACE(httpStatus);
        // The expected entries name sign-out counts 0 and 1 in every round, so the count has to
        // start again from 0.
        google->reset();
        // A token of its own for each round, such as "t-500", so the header check cannot pass on a
        // token left from an earlier round.
        std::string token = "t-" + std::to_string(httpStatus);
        signInWithToken(token);
        ASSERT_TRUE(keychainHoldsSession());
        // Switches a setting on, so that finding it off after the logout shows that the
        // configuration was reset.
        settingsStorage->setConfiguration(
            BaseObject::objectWithProperties<QVConfiguration>(nlohmann::json{
                {"settings", {{{"type", "bool"}, {"code", "LS-SOUND"}, {"value", true}}}}}));
        // Holds the server's answer back. This opens a window in which the request has arrived but
        // the logout cannot yet have finished.
        auto gate = std::make_shared<LoopbackServer::Gate>();
        LoopbackServer::Answer answer;
        answer.status = httpStatus;
        answer.body = envelope(httpStatus == 200);
        answer.gate = gate;
        server.route("GET", "/api/v1/logout/", answer);
        // The server's count runs on over all rounds, so the wait below looks for one request more
        // than this.
        size_t sent = server.requestCount();

        auto outcome = std::make_shared<ServiceOutcome<>>();
        authorizationService->logoutWithCompletion(recordInto(outcome));
        EXPECT_FALSE(keychainHoldsSession()) << "at once";
        // Waits for the request to arrive, not for its answer. The header must still carry the
        // token at this point, although the keychain has already lost the session.
        ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == sent + 1; }));
        EXPECT_EQ(server.lastRequest()->header("authorization"), "Token " + token);
        EXPECT_TRUE(journal->entries.empty()) << "nothing else before the answer";
        gate->open();
        ASSERT_TRUE(waitForOutcome(outcome));
        // Even a 500 gives no error: the server's refusal is not passed on to the caller.
        EXPECT_FALSE(outcome->error);
        // The logout actions run while the header is still set and the Google account still signed
        // in, but with the session already gone. Both of the others are gone by the time the
        // messenger is reset. Swapping any of these steps changes the text of an entry.
        EXPECT_THAT(journal->entries,
                    ElementsAre("logout actions (google 0, header set, session gone)",
                                "messenger reset (google 1, header gone, session gone)",
                                "Logged out (google 1, header gone, session gone)"));
        EXPECT_FALSE(settingsStorage->settingWithCodeEnabled("LS-SOUND"));
        EXPECT_FALSE(keychainHoldsSession());
        journal->entries.clear();
    }
}

TEST_F(QVAuthorizationServiceTest, ALogoutWithTheServerUnreachableStillSignsOut) {
    // Nothing listens on the discard port of the loopback address.
    requestCreator->baseURLString = "http://127.0.0.1:9/api/v1/";
    signInWithToken("t-1");
    auto outcome = std::make_shared<ServiceOutcome<>>();
    authorizationService->logoutWithCompletion(recordInto(outcome));
    EXPECT_FALSE(keychainHoldsSession());
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    // No note is set in this test, so the entries are bare. The order is the same as when the
    // server answers.
    EXPECT_THAT(journal->entries, ElementsAre("logout actions", "messenger reset", "Logged out"));
    EXPECT_FALSE(session());
    EXPECT_EQ(server.requestCount(), 0u);
}

// The keychain refusing to delete the session at sign-out still signs the member out, and the
// session does not come back at the next launch, once the keychain can be written again.
TEST_F(QVAuthorizationServiceTest, ASessionTheKeychainCouldNotDeleteAtSignOutStaysSignedOut) {
    // The keychain gets a folder of its own, so that it can be blocked while the defaults file
    // beside it stays writable.
    const auto keychainFolder = folder() / "keychain";
    const auto keychainPath = keychainFolder / "keychain.json";
    const auto defaultsPath = folder() / "defaults.json";
    // Both stores are replaced before signing in, so the session is written to files which a
    // second service can open later.
    keychainService->keychain = std::make_shared<platform::Keychain>(keychainPath);
    keychainService->userDefaults = std::make_shared<platform::UserDefaults>(defaultsPath);
    server.route("GET", "/api/v1/logout/", 200, envelope(true));
    signInWithToken("t-1");
    ASSERT_TRUE(keychainHoldsSession());

    // The keychain's folder turned into a plain file: no keychain change can be written.
    const std::filesystem::path aside = keychainFolder.string() + ".aside";
    // Moving the folder keeps the old keychain file, session included, so the session really is
    // there to come back once the folder returns.
    std::filesystem::rename(keychainFolder, aside);
    // The temporary stream closes at the end of the statement, so the file already stands in the
    // folder's place when the logout starts.
    std::ofstream(keychainFolder) << "in the way";
    auto outcome = std::make_shared<ServiceOutcome<>>();
    authorizationService->logoutWithCompletion(recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    EXPECT_FALSE(session());
    // The service must report the session as gone although its deletion could not be written to
    // the keychain file.
    EXPECT_FALSE(keychainHoldsSession());
    std::filesystem::remove(keychainFolder);
    std::filesystem::rename(aside, keychainFolder);

    // Stands for the next launch. It shares only the two files with the first service, so its
    // knowledge of the unfinished deletion has to come from them and not from memory.
    auto relaunched = std::make_shared<QVKeychainServiceImplementation>();
    relaunched->keychain = std::make_shared<platform::Keychain>(keychainPath);
    relaunched->userDefaults = std::make_shared<platform::UserDefaults>(defaultsPath);
    EXPECT_FALSE(relaunched->objectForKey(QVSessionStorageImplementation::kSessionKey));
    // Opens the keychain file directly, past the service: the entry itself has to be erased, not
    // merely hidden by the service.
    EXPECT_FALSE(platform::Keychain(keychainPath)
                     .string(QVKeychainServiceImplementation::kKeychainServiceName,
                             QVSessionStorageImplementation::kSessionKey))
        << "erased as soon as the keychain could be written";
}

// The refusal comes with HTTP 200 and is found only in the envelope's isSuccess. Its message has
// to reach the caller as the error's description.
TEST_F(QVAuthorizationServiceTest, APasswordResetReportsTheServersRefusal) {
    server.route("POST", "/api/v1/auth/password/reset/", 200,
                 R"({"status": {"isSuccess": false, "message": "No such member"}})");
    auto outcome = std::make_shared<ServiceOutcome<>>();
    authorizationService->resetPasswordForEmailCompletion("nobody@example.com",
                                                          recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->localizedDescription(), "No such member");
    EXPECT_EQ(server.lastRequest()->param("email"), "nobody@example.com");
}

} // namespace
} // namespace qvtest
