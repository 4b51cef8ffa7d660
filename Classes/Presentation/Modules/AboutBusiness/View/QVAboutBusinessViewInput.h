/*
 * Lists what the about-your-business screen can be told to do, so its caller needs no knowledge of
 * the views behind it.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class KVBPickerViewComponentItemProtocol;
class QVFirmAutocompleteObject;

class QVAboutBusinessViewInput : public virtual QVBaseViewInput {
public:
    using ComponentItems = std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>;

    /* The controller blanks the job title and company and disables the next step. */
    virtual void setupInitialState() = 0;
    virtual void setJobTitle(const std::string& jobTitle) = 0;
    virtual void setCompanyName(const std::string& company) = 0;
    virtual void setCountryName(const std::string& country) = 0;
    virtual void setNextStepEnabled(bool enabled) = 0;
    virtual void showNextStepLoading() = 0;
    virtual void finishNextStepLoading() = 0;
    virtual void showCountriesListLoading() = 0;
    virtual void finishCountriesListLoading() = 0;
    virtual void resignFirstResonder() = 0;
    /* Moves the wheel only; the field's text is set through setCountryName. */
    virtual void setCurrentCountryIndex(size_t index) = 0;
    virtual void displayComponentItems(const ComponentItems& componentItems) = 0;
    /* Entries may be null and are then skipped. */
    virtual void
    showFirmsPickerWith(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) = 0;
    /* Firms and jobs share one list, so this and hideJobsPicker close the same thing. */
    virtual void hideFirmsPicker() = 0;
    virtual void showJobsPickerWith(const std::vector<std::string>& jobs) = 0;
    virtual void hideJobsPicker() = 0;
};
