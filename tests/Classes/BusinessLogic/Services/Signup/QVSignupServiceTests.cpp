/*
 * Takes the signup service through its steps against a test server and checks the requests, the
 * member and the stored session. The name step comes first, since it creates the session whose
 * token the later steps send. A later step then updates the member both in the live session and in
 * the keychain's copy. The answers also carry the step sequence, which the service keeps and uses
 * to find the step after a skipped one.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVSignupData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupSteps.h"
#include "Platform/UI/Image.h"
#include "tests/Classes/BusinessLogic/Services/Authorization/AuthorizationTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qvtest {
namespace {

using testing::ElementsAre;
using StepOutcome = ServiceOutcome<std::shared_ptr<QVWizardWorkflow>>;

// The order of steps that the test answers send and that signupSequence() must give back. The
// education step is not in it.
const std::vector<std::string> kSequence = {kQVSignupStepName,  kQVSignupStepSeniority,
                                            kQVSignupStepTitle, kQVSignupStepInvestorType,
                                            kQVSignupStepTags,  kQVSignupStepPicture};

// Builds a model from JSON properties through BaseObject, so the keys in the tests are property
// keys such as "code" or "slug" and not C++ field names.
template <class T> std::shared_ptr<T> make(const nlohmann::json& properties) {
    return BaseObject::objectWithProperties<T>(properties);
}

class QVSignupServiceTest : public AuthorizationTestFixture {
protected:
    QVSignupServiceTest() {
        // applicationSetupService is set through the implementation type, hence the cast. The
        // fixture's own object replaces the service's before any test signs up.
        signupService =
            std::dynamic_pointer_cast<QVSignupServiceImplementation>(services->signupService());
        signupService->applicationSetupService = applicationSetupService;
    }

    // A step answer that names the step after `step` in the sequence.
    static std::string stepAnswer(const std::string& step, const std::string& next,
                                  const nlohmann::json& wizardData = nullptr) {
        nlohmann::json answer = {{"wizardWorkFlow", {{"currentStep", step}, {"nextStep", next}}},
                                 {"signupSteps", kSequence}};
        // Without wizard data the key is left out altogether instead of being sent as null.
        if (!wizardData.is_null()) answer["wizardData"] = wizardData;
        return envelope(true, answer);
    }

    // Runs the name step and returns its outcome unjudged, because callers want different results:
    // "w-1" must sign the member in and an empty token must not. Tests of later steps call this
    // first to get a session.
    std::shared_ptr<StepOutcome> signUp(const std::string& token) {
        server.route("POST", "/api/v1/wizard/QVSUW_STEP0200_NAME/", 200,
                     stepAnswer(kQVSignupStepName, kQVSignupStepSeniority,
                                {{"firstName", "Ada"},
                                 {"lastName", "Lovelace"},
                                 {"unique_id", "u-9"},
                                 {"token", token}}));
        auto data = std::make_shared<QVSignupData>();
        data->firstName = "Ada";
        data->lastName = "Lovelace";
        data->email = "ada@example.com";
        data->password = "analytical";
        auto outcome = std::make_shared<StepOutcome>();
        signupService->signupUserWithSignupDataCompletion(data, recordInto(outcome));
        // The outcome may be read only after this wait, as the completion fills it in.
        EXPECT_TRUE(waitForOutcome(outcome));
        return outcome;
    }

    // The member as the keychain would restore them.
    std::shared_ptr<QVUser> keptUser() const {
        // The user is rebuilt from the archive on each call, so it is a separate object from
        // member() and shows only what was really stored. The result is null when nothing is
        // stored or when the archive holds something other than a session.
        auto archive = keychainService->objectForKey(QVSessionStorageImplementation::kSessionKey);
        if (!archive) return nullptr;
        auto kept = std::dynamic_pointer_cast<QVSession>(BaseObject::objectWithArchive(*archive));
        return kept ? kept->user : nullptr;
    }

    // The live user in the session storage, or null while nobody is signed in. Tests may change it
    // in place through the returned pointer.
    std::shared_ptr<QVUser> member() const {
        auto session = sessionStorage->session();
        return session ? session->user : nullptr;
    }

    std::shared_ptr<QVSignupServiceImplementation> signupService;
};

TEST_F(QVSignupServiceTest, TheNameStepCreatesAndKeepsTheSessionAndRunsTheLoginActions) {
    auto outcome = signUp("w-1");
    EXPECT_FALSE(outcome->error);
    ASSERT_TRUE(outcome->result<0>());
    EXPECT_EQ(outcome->result<0>()->nextStep, kQVSignupStepSeniority);
    // ElementsAre accepts exactly one entry, so login actions that ran twice would fail here as
    // well.
    EXPECT_THAT(journal->entries, ElementsAre("login actions"));
    ASSERT_TRUE(sessionStorage->session());
    EXPECT_EQ(sessionStorage->session()->token, "w-1");
    EXPECT_EQ(member()->firstName, "Ada");
    EXPECT_EQ(member()->uniqueID, "u-9");
    // This reads the archive, so it shows that the session was written and not only held in
    // memory.
    ASSERT_TRUE(keptUser());
    EXPECT_EQ(keptUser()->lastName, "Lovelace");
    auto request = server.lastRequest();
    EXPECT_EQ(request->param("firstName"), "Ada");
    EXPECT_EQ(request->param("lastName"), "Lovelace");
    EXPECT_EQ(request->param("email"), "ada@example.com");
    EXPECT_EQ(request->param("password"), "analytical");
    EXPECT_EQ(signupService->signupSequence(), kSequence);
}

TEST_F(QVSignupServiceTest, ANameStepAnswerWithoutATokenSignsNobodyIn) {
    // The request itself succeeds with status 200. The empty token alone must turn it into an
    // error, with no session, no stored copy and no login actions, and the step sequence in the
    // same answer must not be kept either.
    auto outcome = signUp("");
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->result<0>());
    EXPECT_FALSE(sessionStorage->session());
    EXPECT_FALSE(keptUser());
    EXPECT_TRUE(journal->entries.empty());
    EXPECT_FALSE(signupService->signupSequence());
}

// Each step posts its own path and body, names the next step, and changes the member in the
// session and in the keychain's copy.
TEST_F(QVSignupServiceTest, EveryStepPostsItsAnswersAndKeepsTheMemberUpToDate) {
    // The steps below need this session: its token is expected in each of their authorization
    // headers.
    ASSERT_FALSE(signUp("w-1")->error);
    // The title step's answer holds only the code "GB", so the name "United Kingdom" expected on
    // the member can come only from this object.
    auto country = make<QVCountry>({{"unique_id", "GB"}, {"country", "United Kingdom"}});
    auto picture = platform::Image::withPixels(1, 1, {255, 0, 0, 255});
    ASSERT_TRUE(picture);

    // One row of the table: what the server answers, how the step is posted, and what must hold
    // afterwards. checkMember runs twice per row, on the live member and on the stored one, so it
    // must not depend on which of them it gets.
    struct Step {
        std::string identifier;
        std::string next;
        nlohmann::json wizardData;
        std::function<void(QVSignupService::Completion)> post;
        std::function<void(const LoopbackServer::Request&)> checkRequest;
        std::function<void(const QVUser&)> checkMember;
    };
    // The rows follow kSequence after the name step, and each row's next step is the identifier of
    // the row below it. The last row has an empty next step.
    const std::vector<Step> steps = {
        {kQVSignupStepSeniority, kQVSignupStepTitle, nullptr,
         [&](auto done) {
             signupService->updateInvestorLevelCompletion(
                 make<QVInvestorLevel>({{"code", "SENIOR"}, {"title", "Senior"}}), std::move(done));
         },
         [](const auto& request) { EXPECT_EQ(request.param("roleCode"), "SENIOR"); },
         [](const QVUser& user) {
             // A failed ASSERT leaves only this lambda, not the whole test. It is here to protect
             // the dereference that follows.
             ASSERT_TRUE(user.investorLevel);
             // The level was built with "SENIOR" as its "code" and is found again under uniqueID.
             EXPECT_EQ(user.investorLevel->uniqueID, "SENIOR");
         }},
        {kQVSignupStepTitle,
         kQVSignupStepInvestorType,
         {{"jobTitle", "Partner"},
          {"firmName", "Engines Ltd"},
          {"firmId", "f-1"},
          {"countryCode", "GB"}},
         [&](auto done) {
             auto info = std::make_shared<QVBusinessInfo>();
             info->jobTitle = "partner";
             info->company = "Engines";
             info->country = country;
             info->type = "in_transition";
             signupService->updateBusinessInfoCompletion(info, std::move(done));
         },
         [](const auto& request) {
             EXPECT_EQ(request.param("jobTitle"), "partner");
             EXPECT_EQ(request.param("firmName"), "Engines");
             EXPECT_EQ(request.param("countryCode"), "GB");
             EXPECT_EQ(request.param("type"), "in_transition");
         },
         [](const QVUser& user) {
             // The answer's values win over the typed ones: "partner" was posted and "Partner" is
             // kept, "Engines" was posted and "Engines Ltd" is kept. Only the country's name comes
             // from the submitted object.
             EXPECT_EQ(user.professionalHeadline, "Partner");
             EXPECT_EQ(user.countryCode, "GB");
             EXPECT_EQ(user.country, "United Kingdom");
             EXPECT_EQ(user.companyName, "Engines Ltd");
             EXPECT_EQ(user.companyUniqueID, "f-1");
         }},
        {kQVSignupStepInvestorType, kQVSignupStepTags, nullptr,
         [&](auto done) {
             signupService->updateInvestorTypeCompletion(
                 make<QVInvestorType>({{"code", "FAMILY_OFFICE"}}), std::move(done));
         },
         [](const auto& request) { EXPECT_EQ(request.param("investorType"), "FAMILY_OFFICE"); },
         [](const QVUser& user) {
             // This step's answer has no wizard data, so the member's type must come from what was
             // submitted.
             ASSERT_TRUE(user.investorType);
             EXPECT_EQ(user.investorType->code, "FAMILY_OFFICE");
         }},
        {kQVSignupStepTags, kQVSignupStepPicture, nullptr,
         [&](auto done) {
             signupService->updateTagsCompletion({make<QVTag>({{"slug", "fintech"}}),
                                                  make<QVTag>({{"slug", "energy"}}),
                                                  make<QVTag>({{"slug", "real-estate"}})},
                                                 std::move(done));
         },
         [](const auto& request) {
             // The slugs are joined in the order given, with commas and no spaces.
             EXPECT_EQ(request.param("tags"), "fintech,energy,real-estate");
         },
         [](const QVUser& user) {
             ASSERT_TRUE(user.tags);
             EXPECT_EQ(user.tags->size(), 3u);
         }},
        {kQVSignupStepPicture,
         "",
         {{"miniBio", "Engines"}, {"profilePicture", "https://img.example/a.png"}},
         [&](auto done) {
             auto biography = std::make_shared<QVBiography>();
             biography->biography = "Poetical science";
             biography->image = std::make_shared<platform::Image>(*picture);
             signupService->updateBiographyCompletion(biography, std::move(done));
         },
         [](const auto& request) {
             // The text arrives as a form field and the picture as a file beside it, so this check
             // reads fields and files where the other steps use param().
             EXPECT_EQ(request.fields.at("miniBio"), "Poetical science");
             ASSERT_EQ(request.files.size(), 1u);
             EXPECT_EQ(request.files[0].name, "profilePicture");
             EXPECT_EQ(request.files[0].fileName, "image.png");
             EXPECT_EQ(request.files[0].contentType, "image/png");
         },
         [](const QVUser& user) {
             // Here the submitted text wins: the answer says "Engines" but the member keeps
             // "Poetical science". The picture's address can come only from the answer, since the
             // request carried just the image.
             EXPECT_EQ(user.summary, "Poetical science");
             ASSERT_TRUE(user.imageURL);
             EXPECT_EQ(user.imageURL->absoluteString(), "https://img.example/a.png");
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.identifier);
        // The route must be in place before the step is posted.
        server.route("POST", "/api/v1/wizard/" + step.identifier + "/", 200,
                     stepAnswer(step.identifier, step.next, step.wizardData));
        auto outcome = std::make_shared<StepOutcome>();
        step.post(recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        EXPECT_FALSE(outcome->error);
        ASSERT_TRUE(outcome->result<0>());
        EXPECT_EQ(outcome->result<0>()->currentStep, step.identifier);
        // value_or lets the last row accept either a missing next step or an empty one.
        EXPECT_EQ(outcome->result<0>()->nextStep.value_or(""), step.next);
        auto request = server.lastRequest();
        EXPECT_EQ(request->path, "/api/v1/wizard/" + step.identifier + "/");
        EXPECT_EQ(request->header("authorization"), "Token w-1");
        step.checkRequest(*request);
        // The member is fetched again for each step, so the check sees the session as it is after
        // that step.
        step.checkMember(*member());
        ASSERT_TRUE(keptUser());
        step.checkMember(*keptUser());
    }
}

TEST_F(QVSignupServiceTest, AFailedStepChangesNothing) {
    ASSERT_FALSE(signUp("w-1")->error);
    // Step identifiers are not uniform: this one has an underscore after "STEP", while the name
    // step's "STEP0200" has none. Copy them exactly, or the route will not match the request.
    server.route("POST", "/api/v1/wizard/QVSUW_STEP_0500_INVESTORTYPE/", 500, envelope(false));
    auto outcome = std::make_shared<StepOutcome>();
    signupService->updateInvestorTypeCompletion(make<QVInvestorType>({{"code", "BANK"}}),
                                                recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->result<0>());
    // Signing up sets no investor type, so a "BANK" kept in spite of the failure would show here.
    EXPECT_FALSE(member()->investorType);
    EXPECT_EQ(signupService->signupSequence(), kSequence);
}

// The server keeps a company it knows no firm for: so does the member, without a firm page.
TEST_F(QVSignupServiceTest, ABusinessAnswerWithoutAFirmGivesTheCompanyWithoutItsPage) {
    ASSERT_FALSE(signUp("w-1")->error);
    // The member starts with a company and a firm identifier, so the test shows that the old
    // identifier is cleared and not merely never set.
    member()->companyName = "Before";
    member()->companyUniqueID = "f-before";
    struct Case {
        nlohmann::json wizardData;
        const char* company;
    };
    // The company name comes from the answer if it has one, otherwise from the form. The first
    // case answers "Acme Partners" and that is kept; the second has no firmName, so the typed
    // "Acme typed" is used. Neither has a firmId.
    for (const Case& c :
         {Case{{{"jobTitle", "Analyst"}, {"firmName", "Acme Partners"}, {"countryCode", "FR"}},
               "Acme Partners"},
          Case{{{"jobTitle", "Analyst"}, {"countryCode", "FR"}}, "Acme typed"}}) {
        SCOPED_TRACE(c.company);
        server.route("POST", "/api/v1/wizard/QVSUW_STEP_0400_TITLE/", 200,
                     stepAnswer(kQVSignupStepTitle, kQVSignupStepInvestorType, c.wizardData));
        auto info = std::make_shared<QVBusinessInfo>();
        info->company = "Acme typed";
        info->country = make<QVCountry>({{"unique_id", "FR"}, {"country", "France"}});
        auto outcome = std::make_shared<StepOutcome>();
        signupService->updateBusinessInfoCompletion(info, recordInto(outcome));
        ASSERT_TRUE(waitForOutcome(outcome));
        // The form leaves the job title empty, so "Analyst" can come only from the answer.
        EXPECT_EQ(member()->professionalHeadline, "Analyst");
        EXPECT_EQ(member()->country, "France");
        EXPECT_EQ(member()->companyName, c.company);
        EXPECT_FALSE(member()->companyUniqueID);
    }
}

TEST_F(QVSignupServiceTest, ASkippedStepOpensTheOneAfterItInTheSequence) {
    // An empty sequence stands for a server that sent no steps; an empty next means that no step
    // follows.
    struct Case {
        std::optional<std::vector<std::string>> sequence;
        std::string skipped;
        std::optional<std::string> next;
    };
    // The trailing underscore is needed because short is a C++ keyword.
    const std::vector<std::string> short_ = {kQVSignupStepSeniority, kQVSignupStepTitle,
                                             kQVSignupStepInvestorType};
    // In the short sequence, skipping the title gives the investor type, and skipping the last
    // step gives nothing. A step that is not listed, such as the picture, gives nothing as well.
    // Education is the exception: it leads to the investor type although it is not listed, and
    // even when there is no sequence at all.
    for (const auto& c : std::vector<Case>{
             {short_, kQVSignupStepTitle, kQVSignupStepInvestorType},
             {short_, kQVSignupStepInvestorType, std::nullopt},
             {short_, kQVSignupStepPicture, std::nullopt},
             {short_, kQVSignupStepEducation, kQVSignupStepInvestorType},
             {std::nullopt, kQVSignupStepTags, std::nullopt},
             {std::nullopt, kQVSignupStepEducation, kQVSignupStepInvestorType},
         }) {
        SCOPED_TRACE(c.skipped);
        // One service is used for all cases, so each pass must set its own sequence before it
        // skips.
        signupService->updateSignupSequenceWithSignupSteps(c.sequence ? nlohmann::json(*c.sequence)
                                                                      : nlohmann::json());
        EXPECT_EQ(signupService->skipStep(c.skipped), c.next);
    }
}

} // namespace
} // namespace qvtest
