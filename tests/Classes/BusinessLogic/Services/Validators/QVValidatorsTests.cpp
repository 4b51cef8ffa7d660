/*
 * Checks the form validators with tables of inputs, each marked as acceptable or not. A validator
 * returns an error for bad input and an empty value for good input, so the tests compare the
 * absence of an error with the expected flag. They then check the error's domain and its code, -1.
 * The last test gets validators from their assembly through a container and checks their types and
 * that they are not shared.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/BusinessLogic/Services/Validators/QVBusinessInfoValidator.h"
#include "Classes/BusinessLogic/Services/Validators/QVEmailValidator.h"
#include "Classes/BusinessLogic/Services/Validators/QVPasswordValidator.h"
#include "Classes/BusinessLogic/Services/Validators/QVStudentInfoValidator.h"
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// A missing text and an empty one are separate inputs, which is why the text is optional.
struct TextCase {
    std::optional<std::string> text;
    bool valid;
};

// Works on the base class, so the password and email tests can share it. It also expects the
// error's description to quote the validator's own pattern; the video link test leaves that out
// and has its own loop.
void expectTable(const QVRegexValidator& validator, const std::vector<TextCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        auto error = validator.validateText(c.text);
        EXPECT_EQ(!error, c.valid);
        if (error) {
            EXPECT_TRUE(error->is(QVRegexValidatorErrorDomain, -1));
            EXPECT_EQ(error->localizedDescription(), "String does not match " + validator.regex);
        }
    }
}

TEST(QVValidators, Passwords) {
    // Eight characters is the least that passes: "abcdefgh" is accepted and "abcdefg", with seven,
    // is not. The space, the plus sign and the accented letters are refused for what they are,
    // since those texts are long enough.
    expectTable(QVPasswordValidator(), {
                                           {"abcdefgh", true},
                                           {"Abc123!@#$%^&*()_-", true},
                                           {"abcdefg", false},
                                           {"abcd efgh", false},
                                           {"abcdefgh+", false},
                                           {"pässwörter", false},
                                           {"", false},
                                           {std::nullopt, false},
                                       });
}

TEST(QVValidators, EmailAddresses) {
    // Pins the length of the pattern, so a character lost or doubled while editing the long
    // literal is noticed even if no row below happens to depend on it.
    EXPECT_EQ(std::string(QVEmailValidator::kPattern).size(), 163u);
    // Dots may separate parts of the name but not lead or stand in pairs, a domain label may not
    // begin or end with a hyphen, and a single label such as "example" is not enough. Apostrophes
    // and backticks are allowed in the name.
    expectTable(QVEmailValidator(), {
                                        {"ada@example.com", true},
                                        {"ada+news@example.com", true},
                                        {"a.b.c@mail.example.co.uk", true},
                                        {"o'brien@example.ie", true},
                                        {"`tick`@example.com", true},
                                        {"ada..lovelace@example.com", false},
                                        {".ada@example.com", false},
                                        {"ada@-example.com", false},
                                        {"ada@example-.com", false},
                                        {"ada@example", false},
                                        {"ada@@example.com", false},
                                        {"ada example@example.com", false},
                                        {"", false},
                                    });
}

TEST(QVValidators, VideoLinksAreURLsOnTheSitesOwnHostsInAnyCase) {
    EXPECT_EQ(std::string(QVYoutubeVideoLinkValidator::kPattern).size(), 22u);
    QVYoutubeVideoLinkValidator validator;
    // An empty or missing link is valid here, unlike an empty password or email. Otherwise the
    // whole text must be an http or https URL whose host is the site's own: the site's name inside
    // a longer host, in the path or in the query does not count. "youtubeXcom" shows that the dot
    // must be a real dot.
    for (const auto& c : std::vector<TextCase>{
             {"", true},
             {std::nullopt, true},
             {"https://www.youtube.com/watch?v=abc", true},
             {"https://m.youtube.com/watch?v=abc", true},
             {"HTTPS://YOUTU.BE/abc", true},
             {"http://youtube.com/embed/abc", true},
             {"watch this: HTTPS://YOUTU.BE/abc", false},
             {"https://vimeo.com/123", false},
             {"youtube", false},
             {"https://youtube.com.attacker.example/watch", false},
             {"https://attacker.example/youtube.com/watch", false},
             {"https://attacker.example/?next=youtu.be", false},
             {"https://youtubeXcom/watch", false},
             {"javascript://youtube.com/%0Aalert(1)", false},
             {"ftp://youtube.com/abc", false},
         }) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        auto error = validator.validateText(c.text);
        EXPECT_EQ(!error, c.valid);
        if (error) {
            EXPECT_TRUE(error->is(QVRegexValidatorErrorDomain, -1));
        }
    }
}

TEST(QVValidators, TheBusinessFormNeedsTitleCompanyAndCountry) {
    // An empty country object is enough, since only its presence matters to the result.
    auto country = std::make_shared<QVCountry>();
    struct Case {
        std::optional<std::string> jobTitle;
        std::optional<std::string> company;
        bool hasCountry;
        bool valid;
    };
    // The first row is complete, and each of the others spoils a single field, so a failure points
    // to that field's rule.
    for (const auto& c : std::vector<Case>{
             {"Partner", "Engines", true, true},
             {"Partner", "", true, false},
             {"Partner", std::nullopt, true, false},
             {"", "Engines", true, false},
             {"Partner", "Engines", false, false},
         }) {
        QVBusinessInfo info;
        info.jobTitle = c.jobTitle;
        info.company = c.company;
        if (c.hasCountry) info.country = country;
        auto error = QVBusinessInfoValidator().validateBusinessInfo(info);
        EXPECT_EQ(!error, c.valid);
        if (error) {
            EXPECT_TRUE(error->is(QVBusinessInfoValidatorErrorDomain, -1));
            EXPECT_EQ(error->localizedDescription(), "Missing info");
        }
    }
}

TEST(QVValidators, TheSchoolFormNeedsEveryFieldAndAShortYear) {
    struct Case {
        // The name is only for the failure trace. The change is applied to a form that is already
        // complete and valid.
        std::string name;
        std::function<void(QVStudentInfo&)> change;
        bool valid;
    };
    // The year is judged by its length and not as a date: nine characters pass, "123456789"
    // included, and ten do not. An empty year fails too.
    for (const auto& c : std::vector<Case>{
             {"complete", [](auto&) {}, true},
             {"year of nine", [](auto& info) { info.graduationYear = "123456789"; }, true},
             {"year of ten", [](auto& info) { info.graduationYear = "1234567890"; }, false},
             {"no year", [](auto& info) { info.graduationYear = ""; }, false},
             {"no school", [](auto& info) { info.schoolName.reset(); }, false},
             {"no degree", [](auto& info) { info.degree = ""; }, false},
             {"no field", [](auto& info) { info.fieldOfStudy = ""; }, false},
             {"no country", [](auto& info) { info.country.reset(); }, false},
         }) {
        SCOPED_TRACE(c.name);
        QVStudentInfo info;
        info.schoolName = "Cambridge";
        info.degree = "BA";
        info.fieldOfStudy = "Mathematics";
        info.graduationYear = "1835";
        info.country = std::make_shared<QVCountry>();
        // The change must come after the values above, or they would overwrite it and every row
        // would pass as complete.
        c.change(info);
        auto error = QVStudentInfoValidator().validateStudentInfo(info);
        EXPECT_EQ(!error, c.valid);
        if (error) {
            EXPECT_TRUE(error->is(QVStudentInfoValidatorErrorDomain, -1));
        }
    }
}

TEST(QVValidators, TheAssemblyGivesANewValidatorPerInjection) {
    platform::Container container{{platform::AssemblyClass::of<QVValidatorsAssembly>()}};
    auto validators = container.assembly<QVValidatorsAssembly>();
    auto password = validators->passwordValidator();
    EXPECT_TRUE(std::dynamic_pointer_cast<QVPasswordValidator>(password));
    // The first validator is still held while the second is made, so the two addresses cannot be
    // equal by reuse of freed memory.
    EXPECT_NE(password, validators->passwordValidator());
    EXPECT_TRUE(std::dynamic_pointer_cast<QVYoutubeVideoLinkValidator>(
        validators->youtubeVideoLinkValidator()));
}

} // namespace
} // namespace qvtest
