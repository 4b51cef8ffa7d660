/*
 * Declares the events an account edit screen reports, the counterpart of QVAccountEditViewInput.
 * Company and job each have begin, change, select and end events, so typed text and a picked row
 * arrive by separate calls.
 */
#pragma once

#include <memory>
#include <string>

class QVCountry;

class QVAccountEditViewOutput {
public:
    virtual ~QVAccountEditViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didChangeFirstName(const std::string& text) = 0;
    virtual void didChangeLastName(const std::string& text) = 0;
    virtual void didBeginEditingCompany() = 0;
    virtual void didChangeCompany(const std::string& text) = 0;
    virtual void didSelectCompanyFromTablePicker(const std::string& name) = 0;
    virtual void didEndEditingCompany() = 0;
    virtual void didBeginEditingJob() = 0;
    virtual void didChangeTitlePosition(const std::string& text) = 0;
    virtual void didSelectJobFromTablePicker(const std::string& title) = 0;
    virtual void didEndEditingJob() = 0;
    virtual void didChangeBio(const std::string& text) = 0;
    /* The trigger carries no country; the choice itself arrives through didSelectCountry. The
       photo and investor triggers likewise carry no value. */
    virtual void didTriggerChangeCountry() = 0;
    virtual void didTriggerChangePhoto() = 0;
    virtual void didTriggerChangeInvestorType() = 0;
    virtual void didTriggerChangeInvestorLevel() = 0;
    virtual void didSelectCountry(const std::shared_ptr<QVCountry>& country) = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerDoneEvent() = 0;
};
