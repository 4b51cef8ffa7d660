#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Telephone numbers: regions and calling codes, validation without the server, display forms,
// and attaching a recovery number to the member's account. Numbers go to the server and into the
// member's user in E.164 form only. Region codes may be given in lower case, except to
// countryCodeForRegion, which takes them as they are.
class QVPhoneNumbersService {
public:
    virtual ~QVPhoneNumbersService() = default;

    // In the library's order; callers sort.
    virtual std::vector<std::string> supportedRegions() const = 0;
    virtual int64_t countryCodeForDefaultRegion() const = 0;
    // 0 for a region without numbering data, an empty code or none.
    virtual int64_t countryCodeForRegion(const std::optional<std::string>& regionCode) const = 0;
    virtual std::optional<std::string> isoCountryCodeForDefaultRegion() const = 0;
    // True only when the text parses for the region and is valid in its numbering plan.
    virtual bool localValidatePhoneNumberWithCountryCode(const std::string& number,
                                                         const std::string& regionCode) const = 0;
    // The as-you-type form of "+" and the text's digits: the caller puts the calling code first.
    virtual std::string formattedPhoneNumberWithRegionCode(const std::string& text,
                                                           const std::string& regionCode) const = 0;
    // A stored E.164 number in international form; none for a text without its own "+".
    virtual std::optional<std::string>
    formattedWithInternationalFormatPhoneNumber(const std::string& number) const = 0;
    // Asks the server to send a code to the number; the completion receives the number's E.164
    // form. A text that does not parse sends nothing.
    virtual void requestCodeForPhoneNumberWithCountryCodeCompletion(
        const std::string& number, const std::string& regionCode,
        QVCompletion<std::optional<std::string>> completion) = 0;
    // Confirms the number with the code; on success the member's user and its keychain copy carry
    // the number.
    virtual void sendConfirmationCodeForPhonenNumberWithCountryCodeCompletion(
        const std::string& code, const std::string& number, const std::string& regionCode,
        QVCompletion<> completion) = 0;
};
