/*
 * Receives the events of the about-your-business screen, with typing and picking kept apart:
 * didSetCompany carries text as it is typed, didSelectCompanyFromTablePicker a tapped suggestion.
 */
#pragma once

#include <memory>
#include <string>

class QVCountry;

class QVAboutBusinessViewOutput {
public:
    virtual ~QVAboutBusinessViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewAppearEvent() = 0;
    virtual void didRequestSkip() = 0;
    virtual void didRequestCountriesList() = 0;
    virtual void didSetJobTitle(const std::string& jobTitle) = 0;
    virtual void didSelectJobFromTablePicker(const std::string& jobTitle) = 0;
    virtual void didSetCompany(const std::string& company) = 0;
    virtual void didSelectCompanyFromTablePicker(const std::string& company) = 0;
    virtual void didSelectCountry(const std::shared_ptr<QVCountry>& country) = 0;
    /* Also sent when the other option was on before; no separate deselect event comes first. */
    virtual void didSelectInTransitionOption() = 0;
    virtual void didSelectRetiredOption() = 0;
    /* Sent when the member taps the chosen option again and neither is left on. */
    virtual void didDeselectAllOptions() = 0;
    virtual void didRequestNextStep() = 0;
    virtual void didRequestRetry() = 0;
};
