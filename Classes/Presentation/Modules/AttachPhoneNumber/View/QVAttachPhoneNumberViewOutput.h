/*
 * Names the events and questions the view sends to its presenter, so the view needs no knowledge
 * of the interactor or the router.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

class QVCountry;

class QVAttachPhoneNumberViewOutput {
public:
    virtual ~QVAttachPhoneNumberViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didRequestCountriesList() = 0;
    virtual void didSelectCountry(const std::shared_ptr<QVCountry>& country) = 0;
    // Also makes the locale's country the selected one; none when the locale has no country.
    virtual std::optional<std::string> defaultCountryName() = 0;
    virtual std::string defaultCountryCode() = 0;
    virtual void didTriggerCloseEvent() = 0;
    virtual void didTriggerSendCodeEventForNumber(const std::string& number) = 0;
    // Answers for the selected country, so the result for the same text can differ after
    // didSelectCountry().
    virtual bool validateEnteredPhoneNumber(const std::string& number) = 0;
    virtual std::string formattedPhoneNumberFromString(const std::string& text) = 0;
};
