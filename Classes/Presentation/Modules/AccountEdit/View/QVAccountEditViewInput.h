/*
 * Declares the commands an account edit screen takes: switch its visual state, show a user and the
 * countries, cover itself while loading, and open or close the firm and job pickers. Nothing is
 * returned, so edits travel back through QVAccountEditViewOutput.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <string>
#include <vector>

class QVCountry;
class QVFirmAutocompleteObject;
class QVUser;

/* Virtual inheritance gives a class that reaches QVBaseViewInput by several paths a single base
   subobject. */
class QVAccountEditViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setupEditedValidState() = 0;
    virtual void setupEditedInvalidState() = 0;
    virtual void displayUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void
    displayCountriesWithDefaultCountry(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                       const std::shared_ptr<QVCountry>& defaultCountry) = 0;
    virtual void showLoading() = 0;
    virtual void finishLoading() = 0;
    virtual void
    showFirmsPickerWith(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) = 0;
    virtual void hideFirmsPicker() = 0;
    virtual void showJobsPickerWith(const std::vector<std::string>& jobs) = 0;
    virtual void hideJobsPicker() = 0;
};
