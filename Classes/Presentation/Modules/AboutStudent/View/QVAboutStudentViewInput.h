/*
 * Contract through which the student form's screen is driven: the field texts go in one by one,
 * the country list arrives as whole objects, and the Next button can be enabled or disabled. The
 * Next step and the country list have separate loading pairs, so either can be started and
 * finished without touching the other.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QVCountry;

class QVAboutStudentViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setSchoolName(const std::string& schoolName) = 0;
    virtual void setDegree(const std::string& degree) = 0;
    virtual void setFieldOfStudy(const std::string& fieldOfStudy) = 0;
    virtual void setGraduationYear(const std::string& graduationYear) = 0;
    virtual void setCountryName(const std::string& country) = 0;
    virtual void setNextStepEnabled(bool enabled) = 0;
    virtual void showNextStepLoading() = 0;
    virtual void finishNextStepLoading() = 0;
    virtual void showCountriesListLoading() = 0;
    virtual void finishCountriesListLoading() = 0;
    // Ends editing in the form (the controller's own resignFirstResponder is the platform's).
    virtual void endFormEditing() = 0;
    // The index is unsigned, so it has no value for "no country chosen".
    virtual void setCurrentCountryIndex(size_t index) = 0;
    virtual void displayCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) = 0;
};
