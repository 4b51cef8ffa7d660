/*
 * Lets row factories report events without depending on the concrete display manager, and hold it
 * weakly as their output.
 */
#pragma once

#include <string>

// The rows' events, as the data display manager hears them from the row items.
class QVAccountEditDataDisplayManagerInput {
public:
    // Virtual so that deleting through this interface runs the implementing class's destructor.
    virtual ~QVAccountEditDataDisplayManagerInput() = default;

    virtual void didChangeFirstName(const std::string& text) = 0;
    virtual void didChangeLastName(const std::string& text) = 0;
    // Company and job editing have begin and end events as well as text changes; names and bio
    // report text changes only.
    virtual void didBeginEditingCompany() = 0;
    virtual void didChangeCompany(const std::string& text) = 0;
    virtual void didEndEditingCompany() = 0;
    virtual void didBeginEditingJob() = 0;
    virtual void didChangeTitlePosition(const std::string& text) = 0;
    virtual void didEndEditingJob() = 0;
    virtual void didChangeBio(const std::string& text) = 0;
    virtual void didTriggerChangeCountry() = 0;
    virtual void didTriggerChangePhoto() = 0;
    virtual void didSelectInvestorType() = 0;
    virtual void didSelectInvestorLevel() = 0;
};
