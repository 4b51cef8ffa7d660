/*
 * Parses, checks and formats telephone numbers through the phone number library, and runs the two
 * server steps that attach a number to the member. Text is parsed first and turned into E.164
 * form, and only that form is sent. A text that does not parse ends the call at once with an error
 * and no request. After a successful confirmation, storeConfirmedNumber writes the number into the
 * session's user and saves the session before the caller is told.
 */
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVConfirmPhoneNumberRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVValidatePhoneNumberRequest.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStoragePrivate.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

namespace {

// What a text that does not parse reports: the library's reason, or that the number is invalid.
QVError unparsedNumberError(const platform::PhoneNumberUtil::Parsed& parsed) {
    // The library's own reason wins; the general message covers a parse that gave neither a number
    // nor a reason.
    if (parsed.error) return *parsed.error;
    return ApplicationErrors::errorWithCodeAndMessage(
        -1, QVLocalizedString("Phone number is not valid"));
}

} // namespace

std::vector<std::string> QVPhoneNumbersServiceImplementation::supportedRegions() const {
    return util().supportedRegions();
}

int64_t QVPhoneNumbersServiceImplementation::countryCodeForDefaultRegion() const {
    // A locale without a country gives no region code, which countryCodeForRegion turns into 0.
    return countryCodeForRegion(isoCountryCodeForDefaultRegion());
}

int64_t QVPhoneNumbersServiceImplementation::countryCodeForRegion(
    const std::optional<std::string>& regionCode) const {
    // Tested here so that the library is never asked about a missing or empty region.
    if (!regionCode || regionCode->empty()) return 0;
    return util().countryCodeForRegion(*regionCode);
}

std::optional<std::string>
QVPhoneNumbersServiceImplementation::isoCountryCodeForDefaultRegion() const {
    return platform::Locale::currentCountryCode();
}

bool QVPhoneNumbersServiceImplementation::localValidatePhoneNumberWithCountryCode(
    const std::string& number, const std::string& regionCode) const {
    auto parsed = phoneNumberFromStringWithCountryCode(number, regionCode);
    // Parsing alone is not enough: a text can parse and still be no valid number. The test for a
    // number comes first because the next call dereferences it.
    return parsed.number && util().isValidNumber(*parsed.number);
}

std::string QVPhoneNumbersServiceImplementation::formattedPhoneNumberWithRegionCode(
    const std::string& text, const std::string& regionCode) const {
    // The plus sign is put in once here and everything but digits is dropped from the text, so a
    // plus typed by the member is not doubled. For example "+1 (202) 55" and "120255" both become
    // "+120255", and a text without digits becomes just "+".
    std::string digits = "+";
    for (char character : text) {
        if (character >= '0' && character <= '9') digits.push_back(character);
    }
    return util().formatAsYouType(digits, platform::uppercasedASCII(regionCode));
}

std::optional<std::string>
QVPhoneNumbersServiceImplementation::formattedWithInternationalFormatPhoneNumber(
    const std::string& number) const {
    // No default region is given, so the text itself has to carry its calling code.
    auto parsed = util().parse(number, std::nullopt);
    if (!parsed.number) return std::nullopt;
    return util().formatInternational(*parsed.number);
}

void QVPhoneNumbersServiceImplementation::requestCodeForPhoneNumberWithCountryCodeCompletion(
    const std::string& number, const std::string& regionCode,
    QVCompletion<std::optional<std::string>> completion) {
    auto parsed = phoneNumberFromStringWithCountryCode(number, regionCode);
    if (!parsed.number) {
        completion(std::nullopt, unparsedNumberError(parsed));
        return;
    }
    // Worked out once and copied into the answer closure, so the caller gets exactly the form that
    // was sent.
    auto e164 = util().formatE164(*parsed.number);
    request<QVValidatePhoneNumberRequest>()->perform(
        [&](QVValidatePhoneNumberRequestParameters& parameters) { parameters.phoneNumber = e164; },
        [e164, done = std::move(completion).block()](std::shared_ptr<QVResponseStatus>,
                                                     std::optional<QVError> error) {
            // The number is passed on even when the server refuses, so the caller must look at the
            // error and not at the presence of a number. Only a parse failure arrives without one.
            done(e164, std::move(error));
        });
}

void QVPhoneNumbersServiceImplementation::
    sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion(const std::string& code,
                                                                 const std::string& number,
                                                                 const std::string& regionCode,
                                                                 QVCompletion<> completion) {
    // The number is parsed again from the text, so the caller must pass the same number and region
    // as when the code was requested to arrive at the same E.164 form.
    auto parsed = phoneNumberFromStringWithCountryCode(number, regionCode);
    if (!parsed.number) {
        completion(unparsedNumberError(parsed));
        return;
    }
    auto e164 = util().formatE164(*parsed.number);
    request<QVConfirmPhoneNumberRequest>()->perform(
        [&](QVConfirmPhoneNumberRequestParameters& parameters) {
            parameters.code = code;
            parameters.phoneNumber = e164;
        },
        [weak = weak_from_this(), e164, done = std::move(completion).block()](
            std::shared_ptr<QVResponseStatus>, std::optional<QVError> error) {
            auto self = weak.lock();
            // Stored before the completion runs, so the caller already finds the new number in the
            // session's user.
            if (!error && self) self->storeConfirmedNumber(e164);
            done(std::move(error));
        });
}

platform::PhoneNumberUtil::Parsed
QVPhoneNumbersServiceImplementation::phoneNumberFromStringWithCountryCode(
    const std::string& text, const std::string& regionCode) const {
    // The region is upper-cased here for validation and for both server steps, so "us" and "US"
    // give the same result.
    return util().parse(text, platform::uppercasedASCII(regionCode));
}

const platform::PhoneNumberUtil& QVPhoneNumbersServiceImplementation::util() const {
    return QVRequired(*this, phoneNumberUtil, "phoneNumberUtil");
}

void QVPhoneNumbersServiceImplementation::storeConfirmedNumber(const std::string& e164) {
    auto& storage = QVRequired(*this, sessionStorage, "sessionStorage");
    auto session = storage.session();
    // The session may have ended while the request was under way; there is then no user to update
    // and nothing is saved.
    if (!session || !session->user) return;
    // Changes the user object that the session points to, so other holders of that object see the
    // number as well.
    session->user->phoneNumber = e164;
    // A later launch restores the member from the keychain: it must carry the number too.
    if (auto* changeable = dynamic_cast<QVSessionStoragePrivate*>(&storage)) {
        (void)changeable->saveCurrentSession();
    }
}
