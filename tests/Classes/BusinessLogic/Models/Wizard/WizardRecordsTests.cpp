/*
 * Checks the records used by the signup steps: the answers that come back from a step and the
 * forms that hold what was entered. The first test runs a table of cases through the shared
 * round-trip helper, each with a factory, a JSON text and a check of the fields read from it. The
 * other two cover the exceptions, namely a form whose contents must stay out of any written form
 * and a nested country that arrives with the wrong type or as null.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVSignupData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardAboutBusinessResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardBiographyResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

using nlohmann::json;
using qvtest::fields;
using qvtest::makeObject;

namespace {

std::optional<platform::URL> wizardLink(const char* text) {
    return platform::URL::parse(text);
}

} // namespace

TEST(WizardRecords, RoundTripTheirStepAnswersAndForms) {
    // Each text carries "id": 0, nested countries included, because these objects write an id even
    // when none was sent. The field checks matter besides the round trip: a key stored in the
    // wrong field could still be written back correctly.
    const std::vector<qvtest::RoundTripCase> cases = {
        {"QVWizardWorkflow", makeObject<QVWizardWorkflow>,
         R"({"id": 0, "currentStep": "QVSUW_STEP0100_EMAIL", "nextStep": "QVSUW_STEP0200_NAME"})",
         "", fields<QVWizardWorkflow>([](const auto& workflow) {
             EXPECT_EQ(workflow.currentStep, "QVSUW_STEP0100_EMAIL");
             EXPECT_EQ(workflow.nextStep, "QVSUW_STEP0200_NAME");
         })},
        {"QVEmailData", makeObject<QVEmailData>,
         R"({"id": 0, "email": "ann@example.com", "greetings": "Welcome back, Ann",
             "pictureUrl": "https://img.example.com/ann.jpg"})",
         "", fields<QVEmailData>([](const auto& data) {
             EXPECT_EQ(data.email, "ann@example.com");
             EXPECT_EQ(data.greetings, "Welcome back, Ann");
             // The JSON key is "pictureUrl" while the field is photoURL, and the text must have
             // become a parsed URL.
             EXPECT_EQ(data.photoURL, wizardLink("https://img.example.com/ann.jpg"));
         })},
        {"QVWizardAboutBusinessResponseData", makeObject<QVWizardAboutBusinessResponseData>,
         R"({"id": 0, "jobTitle": "Partner", "firmName": "Acme", "firmId": "firm_7",
             "countryCode": "CH"})",
         "", fields<QVWizardAboutBusinessResponseData>([](const auto& data) {
             EXPECT_EQ(data.jobTitle, "Partner");
             EXPECT_EQ(data.firmName, "Acme");
             // "firmId" is read into firmUniqueID, so the key and the field differ in name.
             EXPECT_EQ(data.firmUniqueID, "firm_7");
             EXPECT_EQ(data.countryCode, "CH");
         })},
        {"QVWizardBiographyResponseData", makeObject<QVWizardBiographyResponseData>,
         R"({"id": 0, "miniBio": "Investor.", "profilePicture": "https://img.example.com/me.png"})",
         "", fields<QVWizardBiographyResponseData>([](const auto& data) {
             // Both keys differ from their fields here: "miniBio" fills biography and
             // "profilePicture" fills imageURL.
             EXPECT_EQ(data.biography, "Investor.");
             EXPECT_EQ(data.imageURL, wizardLink("https://img.example.com/me.png"));
         })},
        {"QVBusinessInfo", makeObject<QVBusinessInfo>,
         R"({"id": 0, "jobTitle": "Analyst", "firmName": "Acme", "type": "STUDENT",
             "country": {"id": 0, "unique_id": "CH", "country": "Switzerland"}})",
         "", fields<QVBusinessInfo>([](const auto& info) {
             // This form reads "firmName" into company, while the about-business answer above
             // keeps the same key in firmName.
             EXPECT_EQ(info.company, "Acme");
             EXPECT_EQ(info.type, "STUDENT");
             // Stops this check if the nested object was not built, since the next lines
             // dereference it. Inside it, the key "country" holds the name and "unique_id" the
             // code.
             ASSERT_TRUE(info.country);
             EXPECT_EQ(info.country->uniqueID, "CH");
             EXPECT_EQ(info.country->name, "Switzerland");
         })},
        {"QVStudentInfo", makeObject<QVStudentInfo>,
         R"({"id": 0, "schoolName": "ETH", "degree": "MSc", "fieldOfStudy": "Finance",
             "graduationYear": "2019", "country": {"id": 0, "unique_id": "CH"}})",
         "", fields<QVStudentInfo>([](const auto& info) {
             EXPECT_EQ(info.schoolName, "ETH");
             EXPECT_EQ(info.degree, "MSc");
             EXPECT_EQ(info.fieldOfStudy, "Finance");
             // The year is kept as text; the JSON sends "2019" in quotes.
             EXPECT_EQ(info.graduationYear, "2019");
             ASSERT_TRUE(info.country);
             EXPECT_EQ(info.country->uniqueID, "CH");
         })},
        {"QVBiography", makeObject<QVBiography>, R"({"id": 0, "biography": "Investor."})", "",
         fields<QVBiography>([](const auto& biography) {
             EXPECT_EQ(biography.biography, "Investor.");
             // No image was sent, so the pointer must stay null.
             EXPECT_EQ(biography.image, nullptr);
         })},
    };
    for (const auto& c : cases)
        qvtest::expectRoundTrip(c);
}

TEST(WizardRecords, TheSignupFormIsNeverWrittenOut) {
    // The fields are set directly rather than read from JSON, so the form really holds values when
    // it is written.
    auto form = std::make_shared<QVSignupData>();
    form->firstName = "Ann";
    form->lastName = "Lee";
    form->email = "ann@example.com";
    form->password = "secret";
    // Every field set above must be missing from the dictionary, not just the password; the id is
    // all that is left.
    EXPECT_EQ(form->dictionaryRepresentation(), json::parse(R"({"id": 0})"));
    // Searches the archive's full text, so the password would be found under any key and at any
    // depth.
    EXPECT_EQ(form->archivedValue().dump().find("secret"), std::string::npos);
    auto copy = std::dynamic_pointer_cast<QVSignupData>(form->copy());
    ASSERT_TRUE(copy);
    // Copying drops the password too, so code that needs it has to hold on to the original form.
    EXPECT_EQ(copy->password, std::nullopt);
}

TEST(WizardRecords, ACountryOfTheWrongTypeIsIgnored) {
    // Both values have the wrong type: the number 3 must not turn into the text "3", and the
    // string "CH" must not be taken as a country's ID.
    auto info = BaseObject::objectWithProperties<QVBusinessInfo>(
        json::parse(R"({"jobTitle": 3, "country": "CH"})"));
    EXPECT_EQ(info->jobTitle, std::nullopt);
    EXPECT_EQ(info->country, nullptr);
    // Filling again works on the same object: a proper country object is now accepted after the
    // rejected string.
    info->fillWithProperties(json::parse(R"({"country": {"unique_id": "CH"}})"));
    ASSERT_TRUE(info->country);
    // An explicit null clears the country set by the fill before it.
    info->fillWithProperties(json::parse(R"({"country": null})"));
    EXPECT_EQ(info->country, nullptr);
}
