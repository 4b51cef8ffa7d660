/*
 * Drives sign-up, sign-in, password reset and sign-out against the sample server and checks both
 * the status codes and the data that comes back. Most steps go through a client stack as tables of
 * cases, where a check may store something, such as the session or a picture address, that later
 * steps rely on, so the order of the rows matters. Where the exact status code or an unusual order
 * is the point, forms are posted raw with an explicit token instead. The wizard tests follow its
 * branches from the email step to the picture, and the remaining ones cover password and Google
 * sign-in.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardAboutBusinessResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardBiographyResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVGoogleLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLogoutRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVResetPasswordRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVBusinessInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVEmailValidationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVInvestorLevelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVSignupRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVStudentInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardInvestorTypeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardProfileImageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Platform/Device/GoogleUser.h"
#include "Platform/UI/ImageCodec.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Media/PictureGenerator.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"

#include <gmock/gmock.h>

namespace qvtest {
namespace {

using SignUpEndpoints = ServerTestFixture;

// The first test registers this address with one client and then signs in with it from another, so
// both halves have to use the same constant.
constexpr const char* kEmail = "wren.oakhurst@newcomers.example";
constexpr const char* kPassword = "Tidal-Harbour-58";

// Builds a check for a wizard answer. A step name must equal the workflow's next step, while an
// empty string means the wizard is finished and no next step may be present. The returned function
// keeps its own copy of the name, so it can outlive the argument it was built from.
auto nextStepIs(const std::string& step) {
    return [step](const nlohmann::json& answer, const Outcome&) {
        auto workflow = mapped<QVWizardWorkflow>(answer["wizardWorkFlow"]);
        if (step.empty()) {
            EXPECT_FALSE(workflow->nextStep);
        } else {
            EXPECT_EQ(workflow->nextStep, step);
        }
        EXPECT_TRUE(workflow->currentStep);
        EXPECT_TRUE(answer["signupSteps"].is_array());
    };
}

// What the sign-up service makes of the name step's answer.
void keepSession(ClientStack& client, const nlohmann::json& wizardData) {
    // The wizard answers with firstName and lastName directly in its data, while session storage
    // is given a profile with first_name and last_name beside the token, so the fields are
    // rearranged here. A result that tests true counts as a failure. The assertion leaves only
    // this helper, and the calling test goes on with the failure recorded.
    ASSERT_FALSE(client.sessionStorage->createCurrentSessionFromResponse(
        {{"profile",
          {{"first_name", wizardData["firstName"]},
           {"last_name", wizardData["lastName"]},
           {"unique_id", wizardData["unique_id"]}}},
         {"token", wizardData["token"]}}));
}

TEST_F(SignUpEndpoints, ANewMemberWalksTheWizardAndSignsInAfterwards) {
    auto client = this->client("newcomer");
    // Index 4 is the fifth firm of the directory. The business step below sends only its name, and
    // the answer is expected to carry the identifier firm_0005, so the name has to be matched to
    // the directory's entry.
    std::string firmName = server::SampleDirectory::shared().firms()[4].name;
    std::string pictureURL;
    const std::vector<EndpointCase> cases = {
        {"QVEmailValidationRequest of a new address",
         row<QVEmailValidationRequest>([](auto& p) { p.email = kEmail; }),
         nextStepIs("QVSUW_STEP0200_NAME"), "SUCCESS_NEWUSER"},
        {"QVSignupRequest", row<QVSignupRequest>([](auto& p) {
             p.email = kEmail;
             p.firstName = "Wren";
             p.lastName = "Oakhurst";
             p.password = kPassword;
         }),
         [&](const nlohmann::json& answer, const Outcome& outcome) {
             nextStepIs("QVSUW_STEP_0300_SENIORITY")(answer, outcome);
             EXPECT_TRUE(answer["wizardData"]["token"].is_string());
             // The session is stored from inside the check, so that the client already has the new
             // member's token when the following rows are sent.
             keepSession(*client, answer["wizardData"]);
         }},
        {"QVInvestorLevelRequest",
         row<QVInvestorLevelRequest>([](auto& p) { p.level = "QVROLE_0100_EXPERIENCED"; }),
         nextStepIs("QVSUW_STEP_0400_TITLE")},
        {"QVBusinessInfoRequest", row<QVBusinessInfoRequest>([&](auto& p) {
             p.jobTitle = "Investment Director";
             p.company = firmName;
             p.countryCode = "GB";
             p.type = "in_transition";
         }),
         [&](const nlohmann::json& answer, const Outcome& outcome) {
             nextStepIs("QVSUW_STEP_0500_INVESTORTYPE")(answer, outcome);
             auto data = mapped<QVWizardAboutBusinessResponseData>(answer["wizardData"]);
             EXPECT_EQ(data->firmName, firmName);
             EXPECT_EQ(data->firmUniqueID, "firm_0005");
             EXPECT_EQ(data->countryCode, "GB");
         }},
        {"QVWizardInvestorTypeRequest",
         row<QVWizardInvestorTypeRequest>([](auto& p) { p.investorTypeCode = "QVIT_ENDOWMENT"; }),
         nextStepIs("QVSUW_STEP_0600_TAGS")},
        {"QVWizardTagsRequest", row<QVWizardTagsRequest>([](auto& p) {
             p.slugs = {"real-estate", "co-investment", "healthcare"};
         }),
         nextStepIs("QVSUW_STEP_0700_PICTURE")},
        {"QVWizardProfileImageRequest", row<QVWizardProfileImageRequest>([](auto& p) {
             p.biography = "Twenty years in real estate.";
             p.imageData = *server::PictureGenerator::png("avatar", "wren");
         }),
         [&](const nlohmann::json& answer, const Outcome& outcome) {
             // The picture is the last step, so the empty name asks for an answer without a next
             // step.
             nextStepIs("")(answer, outcome);
             auto data = mapped<QVWizardBiographyResponseData>(answer["wizardData"]);
             EXPECT_EQ(data->biography, "Twenty years in real estate.");
             // This assertion returns from the check only. If the address is missing, pictureURL
             // stays empty and the prefix assertion after the table stops the test.
             ASSERT_TRUE(data->imageURL);
             pictureURL = data->imageURL->absoluteString();
         }},
    };
    runCases(*client, cases);

    // The picture is served back as the PNG that was uploaded.
    ASSERT_TRUE(pictureURL.starts_with(sampleServer->origin() + "/media/uploads/"));
    auto picture = fetch(pictureURL);
    ASSERT_EQ(picture.statusCode, 200);
    // Decoding the body shows that it is a readable image, which a 200 alone would not. The
    // bitmap's width is compared, not its bytes.
    auto bitmap = platform::ImageCodec::decode(picture.body);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 240);

    // A second client, for which keepSession is never called, comes back with nothing but the
    // address and password. The same email request that answered SUCCESS_NEWUSER at the start must
    // now answer SUCCESS_EXISTINGUSER.
    auto returning = this->client("returning");
    runCases(*returning, {{"QVEmailValidationRequest of a member",
                           row<QVEmailValidationRequest>([](auto& p) { p.email = kEmail; }),
                           [](const nlohmann::json& answer, const Outcome&) {
                               auto data = mapped<QVEmailData>(answer["wizardData"]);
                               EXPECT_EQ(data->email, kEmail);
                               EXPECT_EQ(data->greetings, "Welcome back, Wren");
                               EXPECT_TRUE(data->photoURL);
                           },
                           "SUCCESS_EXISTINGUSER"},
                          {"QVLoginRequest", row<QVLoginRequest>([](auto& p) {
                               p.email = kEmail;
                               p.password = kPassword;
                           }),
                           [](const nlohmann::json& answer, const Outcome&) {
                               // The sign-in answer maps to a session as a whole, without the
                               // wizardData wrapper of the wizard's answers. Name, firm and tags
                               // were sent in three separate steps, so finding them here shows
                               // that they all reached the same member; the 3 is the number of
                               // slugs sent in the tags step.
                               auto session = mapped<QVSession>(answer);
                               EXPECT_TRUE(session->token);
                               ASSERT_TRUE(session->user);
                               EXPECT_EQ(session->user->firstName, "Wren");
                               EXPECT_EQ(session->user->companyUniqueID, "firm_0005");
                               EXPECT_EQ(listOf(session->user->tags).size(), 3u);
                           }}});
}

// The chosen level decides the branch: QVROLE_0300_STUDENT leads to QVSUW_STEP_0400_EDUCATION,
// where the experienced member of the test above was led to QVSUW_STEP_0400_TITLE. Both branches
// meet again at QVSUW_STEP_0500_INVESTORTYPE.
TEST_F(SignUpEndpoints, AStudentIsLedThroughTheSchoolStep) {
    auto client = this->client("student");
    runCases(*client, {{"QVSignupRequest", row<QVSignupRequest>([](auto& p) {
                            p.email = "student@newcomers.example";
                            p.firstName = "Ysolde";
                            p.lastName = "Marrin";
                            p.password = kPassword;
                        }),
                        [&](const nlohmann::json& answer, const Outcome&) {
                            keepSession(*client, answer["wizardData"]);
                        }},
                       {"QVInvestorLevelRequest", row<QVInvestorLevelRequest>([](auto& p) {
                            p.level = "QVROLE_0300_STUDENT";
                        }),
                        nextStepIs("QVSUW_STEP_0400_EDUCATION")},
                       {"QVStudentInfoRequest", row<QVStudentInfoRequest>([](auto& p) {
                            p.schoolName = "Northvale School of Finance";
                            p.degree = "MSc";
                            p.field = "Finance";
                            p.graduationYear = "2027";
                            p.countryCode = "SE";
                        }),
                        nextStepIs("QVSUW_STEP_0500_INVESTORTYPE")}});

    // A group of types is refused; a type in it is taken.
    for (const char* group : {"QVIT_ASSET_OWNER", "QVIT_FAMILY_OFFICE", "QVIT_NO_SUCH_TYPE"}) {
        SCOPED_TRACE(group);
        // The row yields a function that builds the request for a given client, hence the second
        // call with the client. It is performed directly, outside the table, because an error is
        // the expected result here.
        auto refused = client->perform(row<QVWizardInvestorTypeRequest>(
            [&](auto& p) { p.investorTypeCode = group; })(*client));
        ASSERT_TRUE(refused->error);
        // The message has to name the offending field, so that the refusal can be told from one
        // with another cause.
        EXPECT_NE(refused->error->localizedDescription().find("investorType"), std::string::npos);
    }
    // The same client now sends an accepted type and moves on to the tags, so the three refusals
    // before it neither advanced the wizard nor closed the step.
    runCases(*client, {{"QVWizardInvestorTypeRequest of a family office",
                        row<QVWizardInvestorTypeRequest>(
                            [](auto& p) { p.investorTypeCode = "QVIT_SINGLE_FAMILY_OFFICE"; }),
                        nextStepIs("QVSUW_STEP_0600_TAGS")}});
}

// Probe: a new member posts the business and school steps before choosing a level, and each
// after a level that leads to the other. The steps were once taken in any order, so a student
// kept a business headline and a professional a school's.
TEST_F(SignUpEndpoints, TheLevelComesBeforeTheStepItLeadsTo) {
    // The name step is posted as a raw form, with %40 standing for the @ of the address. It
    // creates the member whose token all the cases below share.
    auto wizard = nlohmann::json::parse(
        send(platform::HTTPMethod::POST, "wizard/QVSUW_STEP0200_NAME/",
             "email=order%40newcomers.example&firstName=Tamsin&lastName=Rell&password=" +
                 std::string(kPassword))
            .body,
        nullptr, false);
    const std::string token = wizard["wizardData"].value("token", "");
    ASSERT_FALSE(token.empty());
    const std::string business = "jobTitle=Analyst&firmName=Somewhere&countryCode=GB";
    const std::string school =
        "schoolName=Vale&degree=MSc&field=Finance&graduationYear=2028&countryCode=DE";
    // Each case is one post and the code it must answer. They form a single sequence for one
    // member, so a row's result depends on the rows before it. With no level chosen, the first
    // five are refused. The student level then opens the school step but not the business step.
    // Choosing the experienced level reverses this: the school form that was just accepted is
    // refused, and the business form succeeds. Only after that do investor type, tags and picture
    // go through.
    struct Case {
        const char* step;
        std::string body;
        const char* code;
    };
    // Probe: the picture taken first, or the investor type without a level, answered SUCCESS.
    const std::vector<Case> cases = {
        {"QVSUW_STEP_0700_PICTURE", "miniBio=First", "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0500_INVESTORTYPE", "investorType=QVIT_ENDOWMENT", "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0600_TAGS", "tags=healthcare", "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0400_TITLE", business, "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0400_EDUCATION", school, "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0300_SENIORITY", "roleCode=QVROLE_0300_STUDENT", "SUCCESS"},
        {"QVSUW_STEP_0400_TITLE", business, "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0400_EDUCATION", school, "SUCCESS"},
        {"QVSUW_STEP_0300_SENIORITY", "roleCode=QVROLE_0100_EXPERIENCED", "SUCCESS"},
        {"QVSUW_STEP_0400_EDUCATION", school, "STEP_OUT_OF_ORDER"},
        {"QVSUW_STEP_0400_TITLE", business, "SUCCESS"},
        {"QVSUW_STEP_0500_INVESTORTYPE", "investorType=QVIT_ENDOWMENT", "SUCCESS"},
        {"QVSUW_STEP_0600_TAGS", "tags=healthcare", "SUCCESS"},
        {"QVSUW_STEP_0700_PICTURE", "miniBio=Last", "SUCCESS"},
    };
    // A mismatch is recorded without stopping the loop, so one early wrong answer may bring others
    // after it; the step and body printed with each show where the sequence first went astray.
    for (const auto& c : cases)
        EXPECT_EQ(statusCode(send(platform::HTTPMethod::POST, "wizard/" + std::string(c.step) + "/",
                                  c.body, token)),
                  c.code)
            << c.step << " " << c.body;
}

TEST_F(SignUpEndpoints, SignInWithTheGoogleStandInPasswordResetAndSignOut) {
    auto client = this->client("google");
    std::string profileID;
    // One row serves both sign-ins below, so the same access token is sent twice. The first has to
    // create the account and the second has to find it again.
    auto google = row<QVGoogleLoginRequest>(
        [](auto& p) { p.accessToken = platform::GoogleUser::sample().accessToken; });
    runCases(*client, {{"QVGoogleLoginRequest of a new account", google,
                        [&](const nlohmann::json& answer, const Outcome&) {
                            EXPECT_EQ(answer["new_user"], true);
                            auto session = mapped<QVSession>(answer);
                            ASSERT_TRUE(session->token && session->user);
                            // Kept for the next row, which expects the second sign-in to return
                            // the same profile and not a second one made for the same account.
                            profileID = session->user->uniqueID.value_or("");
                        }},
                       {"QVGoogleLoginRequest again", google,
                        [&](const nlohmann::json& answer, const Outcome&) {
                            EXPECT_EQ(answer["new_user"], false);
                            EXPECT_EQ(mapped<QVSession>(answer)->user->uniqueID, profileID);
                        }},
                       {"QVResetPasswordRequest", row<QVResetPasswordRequest>([](auto& p) {
                            // This address is not registered anywhere in this test, and the row
                            // has no check of its own on the answer.
                            p.email = "nobody@members.example";
                        })}});

    auto refused = client->perform(row<QVLoginRequest>([](auto& p) {
        p.email = member(0).email;
        p.password = "not-the-password";
    })(*client));
    ASSERT_TRUE(refused->error);
    // The numeric code is -1, so the reason for the refusal has to be read from the error's
    // userInfo, where the server's own code is stored under the validator's key.
    EXPECT_EQ(refused->error->code, -1);
    EXPECT_EQ(refused->error->userInfo.at(QVResponseValidatorErrorCode), "INVALID_CREDENTIALS");

    client->signIn(member(0).email, member(0).password);
    // The token is copied before signing out, because the last request of this test needs it after
    // the session has ended.
    std::string token = client->token();
    auto logout = client->request<QVLogoutRequest>();
    logout->shouldSkeepValidation = true;
    auto outcome = client->perform(logout);
    ASSERT_FALSE(outcome->error);
    // The old token is sent raw, past the client, so the 401 comes from the server having ended
    // the session and not from the client having forgotten its token.
    EXPECT_EQ(send(platform::HTTPMethod::GET, "bookmarks/", "", token).statusCode, 401);
}

// The account the Google stand-in offers makes a member with its name, address and picture, who
// has no password to change and is told why; a token Google does not vouch for makes nobody.
TEST_F(SignUpEndpoints, AGoogleSignInTakesTheNameAndAddressOfTheTokensAccount) {
    const auto account = platform::GoogleUser::sample();
    // Asks the server whether the account's address belongs to a member. It is called after the
    // refused token, when the answer must still be SUCCESS_NEWUSER, and again after the accepted
    // one, when it must be SUCCESS_EXISTINGUSER. Together the two calls show that only the
    // accepted token created a member.
    auto emailCheck = [&] {
        return statusCode(send(platform::HTTPMethod::POST, "wizard/QVSUW_STEP0100_EMAIL/",
                               "email=maren.holloway%40gmail.example"));
    };
    auto refused =
        send(platform::HTTPMethod::POST, "auth/google/", "access_token=stand-in-token-8");
    EXPECT_EQ(statusCode(refused), "INVALID_GOOGLE_TOKEN") << refused.body;
    EXPECT_EQ(emailCheck(), "SUCCESS_NEWUSER");

    auto signedIn =
        send(platform::HTTPMethod::POST, "auth/google/", "access_token=" + account.accessToken);
    // Parsing without exceptions turns a malformed body into a discarded value, so the status is
    // asserted before any key is read from the answer.
    const auto answer = nlohmann::json::parse(signedIn.body, nullptr, false);
    ASSERT_EQ(statusCode(signedIn), "SUCCESS") << signedIn.body;
    EXPECT_EQ(answer["new_user"], true);
    const auto profile = mapped<QVUser>(answer["profile"]);
    EXPECT_EQ(profile->name(), "Maren Holloway");
    ASSERT_TRUE(profile->imageURL);
    EXPECT_THAT(profile->imageURL->absoluteString(),
                testing::HasSubstr("/media/avatar/prof_maren"));
    // The address is also fetched, since a well-formed one could still lead to no picture.
    EXPECT_EQ(fetch(profile->imageURL->absoluteString()).statusCode, 200);
    EXPECT_EQ(emailCheck(), "SUCCESS_EXISTINGUSER");

    // The form is sent with the token of the Google sign-in, and its old password is made up, as
    // this account never had one. The code must therefore be NO_PASSWORD, with a message that
    // gives the reason.
    auto changed =
        send(platform::HTTPMethod::POST, "settings/password/",
             "old_password=Anything-1234&new_password=Tidal-Harbour-58", answer.value("token", ""));
    EXPECT_EQ(statusCode(changed), "NO_PASSWORD");
    EXPECT_THAT(changed.body, testing::HasSubstr("no password to change"));
}

} // namespace
} // namespace qvtest
