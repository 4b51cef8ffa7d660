/*
 * Checks phone number handling and the country list under a fixed British locale. Local work, such
 * as validating, formatting and looking up calling codes, is compared with known numbers from five
 * countries. The two server calls, asking for a code and confirming it, must send the number in
 * E.164 form and must send nothing when the text can't be parsed. A confirmed number has to reach
 * the signed-in member and the archived session, while a refused one changes neither.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersService.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Phone/PhoneNumberUtil.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Services/ServiceOutcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qvtest {
namespace {

constexpr const char* kValidatePhonePath = "/api/v1/settings/phone/validate/";
constexpr const char* kConfirmPhonePath = "/api/v1/settings/phone/confirm/";

class QVPhoneNumbersServiceTest : public RequestTestFixture {
protected:
    // The locale is a process-wide setting: en_GB gives the default region GB, calling code 44 and
    // English country names. The destructor sets it again so that this choice doesn't carry over
    // into later tests.
    QVPhoneNumbersServiceTest() { platform::Locale::setCurrentLocaleIdentifier("en_GB"); }
    ~QVPhoneNumbersServiceTest() override { platform::Locale::setCurrentLocaleIdentifier(""); }

    std::shared_ptr<QVPhoneNumbersService> phones = services->phoneNumbersService();
};

// One number in four views: as typed, the region it is typed in, the E.164 form that is sent and
// stored, and the form shown to people.
struct PhoneNumberCase {
    const char* typed;
    const char* region;
    const char* e164;
    const char* international;
};

// As members type them, with the region in either case.
const PhoneNumberCase kPhoneNumberCases[] = {
    {"020 7946-0958", "gb", "+442079460958", "+44 20 7946 0958"},
    {"(650) 253-0000", "US", "+16502530000", "+1 650-253-0000"},
    {"030 1234567", "de", "+49301234567", "+49 30 1234567"},
    {"06 12 34 56 78", "FR", "+33612345678", "+33 6 12 34 56 78"},
    {"03-1234-5678", "jp", "+81312345678", "+81 3-1234-5678"},
};

TEST_F(QVPhoneNumbersServiceTest, NumbersValidateAndFormatPerCountry) {
    for (const auto& number : kPhoneNumberCases) {
        SCOPED_TRACE(number.typed);
        // Some rows give the region in lower case, so validation has to accept "gb" as well as
        // "US".
        EXPECT_TRUE(phones->localValidatePhoneNumberWithCountryCode(number.typed, number.region));
        EXPECT_EQ(phones->formattedWithInternationalFormatPhoneNumber(number.e164),
                  number.international);
        // Without its "+" a stored number has no calling code to parse with.
        EXPECT_FALSE(phones->formattedWithInternationalFormatPhoneNumber(number.e164 + 1));
        // The as-you-type form reads the digits as calling code and national number.
        std::string withSeparators = std::string("+ (") + (number.e164 + 1) + ")-";
        // e164 + 1 steps the pointer past the "+". For the first row the inputs are "+
        // (442079460958)-" and "442079460958", which must format alike once the separators are
        // ignored.
        EXPECT_EQ(phones->formattedPhoneNumberWithRegionCode(withSeparators, number.region),
                  phones->formattedPhoneNumberWithRegionCode(number.e164 + 1, number.region));
    }
    // The digits already begin with the calling code 44, so it is not added a second time for the
    // region.
    EXPECT_EQ(phones->formattedPhoneNumberWithRegionCode("442079460958", "gb"), "+44 20 7946 0958");
    // Too short, all zeros, no digits and no text at all: each is simply invalid, with no error to
    // handle.
    for (const char* invalid : {"12345", "0000000000", "abc", ""}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(phones->localValidatePhoneNumberWithCountryCode(invalid, "GB"));
    }
}

TEST_F(QVPhoneNumbersServiceTest, RegionsAndCallingCodes) {
    auto regions = phones->supportedRegions();
    EXPECT_NE(std::find(regions.begin(), regions.end(), "GB"), regions.end());
    EXPECT_GT(regions.size(), 200u);
    EXPECT_EQ(phones->countryCodeForRegion("GB"), 44);
    EXPECT_EQ(phones->isoCountryCodeForDefaultRegion(), "GB");
    EXPECT_EQ(phones->countryCodeForDefaultRegion(), 44);
    // An unknown, empty or missing region gives 0 rather than an error, so callers must check for
    // 0 before using the code.
    for (const auto& unknown : std::vector<std::optional<std::string>>{"XX", "", std::nullopt}) {
        EXPECT_EQ(phones->countryCodeForRegion(unknown), 0);
    }
    // Passed on as given: the library knows upper-case codes only.
    EXPECT_EQ(phones->countryCodeForRegion("gb"), 0);
}

TEST_F(QVPhoneNumbersServiceTest, ACodeRequestSendsTheE164Form) {
    server.route("POST", kValidatePhonePath, 200, envelope(true));
    auto outcome = std::make_shared<ServiceOutcome<std::optional<std::string>>>();
    phones->requestCodeForPhoneNumberWithCountryCodeCompletion("020 7946-0958", "gb",
                                                               recordInto(outcome));
    ASSERT_TRUE(waitForOutcome(outcome));
    EXPECT_FALSE(outcome->error);
    // The leading 0 of "020 7946-0958" gives way to +44, and the completion gets the same text
    // that was sent to the server.
    EXPECT_EQ(outcome->result<0>(), "+442079460958");
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+442079460958");

    // A number the numbering plan refuses still goes out: the screen decides on validity.
    auto invalid = std::make_shared<ServiceOutcome<std::optional<std::string>>>();
    phones->requestCodeForPhoneNumberWithCountryCodeCompletion("12345", "GB", recordInto(invalid));
    ASSERT_TRUE(waitForOutcome(invalid));
    // "12345" can be parsed though it isn't valid, so it goes out as +44 followed by 12345.
    EXPECT_EQ(server.lastRequest()->param("phone_number"), "+4412345");
}

TEST_F(QVPhoneNumbersServiceTest, TextThatIsNoNumberSendsNothing) {
    // Noted before the calls, so the check at the end covers only what they send.
    size_t sent = server.requestCount();
    auto code = std::make_shared<ServiceOutcome<std::optional<std::string>>>();
    // Text without a number fails in parsing, before any request is built. The error still arrives
    // through the completion, so the caller has one path for failures.
    phones->requestCodeForPhoneNumberWithCountryCodeCompletion("call me", "GB", recordInto(code));
    auto confirmation = std::make_shared<ServiceOutcome<>>();
    phones->sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion("1234", "abc", "GB",
                                                                         recordInto(confirmation));
    ASSERT_TRUE(waitForOutcome(code));
    ASSERT_TRUE(waitForOutcome(confirmation));
    EXPECT_FALSE(code->result<0>());
    ASSERT_TRUE(code->error);
    // The error comes from the phone library's parsing, which tells it apart from a refusal by the
    // server.
    EXPECT_EQ(code->error->domain, platform::kPhoneNumberParsingErrorDomain);
    EXPECT_FALSE(code->error->localizedDescription().empty());
    EXPECT_TRUE(confirmation->error);
    EXPECT_EQ(server.requestCount(), sent);
}

// The member and the keychain's copy of the session carry a confirmed number; a refused
// confirmation leaves both as they were.
TEST_F(QVPhoneNumbersServiceTest, AConfirmedNumberIsKeptInTheSessionAndTheKeychain) {
    signInWithToken("t-phone");
    // The user object itself is kept, so a number written to it later shows through this pointer.
    auto member = sessionStorage->session()->user;
    // Searches the archived session as text, so the check doesn't depend on the key that holds the
    // number. With nothing archived it answers false.
    auto keptNumber = [&] {
        auto archived = sessionStorage->cachedSessionData();
        return archived ? archived->dump().find("+442079460958") != std::string::npos : false;
    };

    // The refusal comes first, because after a confirmation the number would already be in both
    // places and prove nothing.
    server.route("POST", kConfirmPhonePath, 400, envelope(false));
    auto refused = std::make_shared<ServiceOutcome<>>();
    phones->sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion("0000", "020 7946 0958",
                                                                         "GB", recordInto(refused));
    ASSERT_TRUE(waitForOutcome(refused));
    EXPECT_TRUE(refused->error);
    EXPECT_FALSE(member->phoneNumber);
    EXPECT_FALSE(keptNumber());

    server.route("POST", kConfirmPhonePath, 200, envelope(true));
    auto confirmed = std::make_shared<ServiceOutcome<>>();
    phones->sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion(
        "4321", "020 7946 0958", "gb", recordInto(confirmed));
    ASSERT_TRUE(waitForOutcome(confirmed));
    EXPECT_FALSE(confirmed->error);
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->param("code"), "4321");
    EXPECT_EQ(sent->param("phone_number"), "+442079460958");
    // Typed with spaces and a leading 0, the number is kept in the E.164 form that was sent.
    EXPECT_EQ(member->phoneNumber, "+442079460958");
    EXPECT_TRUE(keptNumber());
}

TEST_F(QVPhoneNumbersServiceTest, CountriesComeFromTheLocale) {
    auto countries = services->countriesService();
    auto outcome = std::make_shared<ServiceOutcome<QVCountriesService::Countries>>();
    countries->fetchCountriesWithCompletion(recordInto(outcome));
    // The list is built locally and the completion runs within the call, so there is no wait here.
    EXPECT_EQ(outcome->calls, 1) << "before returning";
    const auto& list = outcome->result<0>();
    EXPECT_EQ(list.size(), platform::Locale::ISOCountryCodes().size());
    std::set<std::string> codes;
    for (size_t i = 0; i < list.size(); ++i) {
        // The set drops duplicates, so equal sizes after the loop prove that no code appears
        // twice. Reading the ID unchecked relies on each country having one.
        codes.insert(*list[i]->uniqueID);
        if (i > 0) {
            // Neighbours in order by name mean that the whole list is sorted; equal names are
            // allowed.
            EXPECT_LE(list[i - 1]->name.value_or(""), list[i]->name.value_or(""));
        }
    }
    EXPECT_EQ(codes.size(), list.size());

    auto germany = countries->countryWithCode("de");
    ASSERT_TRUE(germany);
    // Country IDs are the lower-case codes, while the calling code lookup above wants upper case.
    EXPECT_EQ(germany->uniqueID, "de");
    EXPECT_EQ(germany->name, "Germany");
    // An empty or missing code finds no country and gives null.
    EXPECT_FALSE(countries->countryWithCode(""));
    EXPECT_FALSE(countries->countryWithCode(std::nullopt));
    ASSERT_TRUE(countries->defaultCountry());
    // The default country follows the region of the en_GB locale set by the fixture.
    EXPECT_EQ(countries->defaultCountry()->name, "United Kingdom");
}

} // namespace
} // namespace qvtest
