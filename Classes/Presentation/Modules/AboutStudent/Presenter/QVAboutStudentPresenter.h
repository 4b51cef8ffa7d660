/*
 * Declares the go-between of the school step, which receives module setup, view events and
 * interactor answers through three interfaces. The state they share is the student record, the
 * fetched countries and the current step. Setters change the record, validation follows, and the
 * interactor's answers come back to update the view or call the router.
 */
#pragma once

#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractorOutput.h"
#include "Classes/Presentation/Modules/AboutStudent/Presenter/QVAboutStudentModuleInput.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewOutput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVAboutStudentInteractorInput;
class QVAboutStudentViewInput;
class QVSignUpBaseRouterInput;

// The about-your-school step: school, degree, field, graduation year and country; posts them and
// opens the step the server names next. Main thread only.
class QVAboutStudentPresenter final : public QVAboutStudentModuleInput,
                                      public QVAboutStudentViewOutput,
                                      public QVAboutStudentInteractorOutput {
public:
    // Weak because the view controller holds its output, this presenter, by shared pointer; a
    // strong pointer here would close a cycle.
    std::weak_ptr<QVAboutStudentViewInput> view;
    std::shared_ptr<QVAboutStudentInteractorInput> interactor;
    std::shared_ptr<QVSignUpBaseRouterInput> router;
    // The single record that the setters fill and the interactor is given. Null until
    // configureModule, the view-ready event or the first use creates it.
    std::shared_ptr<QVStudentInfo> studentInfo;
    // Empty optional means not fetched yet. A present but empty vector is a fetched answer and
    // stops further fetches.
    std::optional<std::vector<std::shared_ptr<QVCountry>>> countries;
    // Set by updateStep. While it is unset, skipping opens the router with no ID.
    std::optional<std::string> step;

    void configureModule() override;
    void updateStep(const std::string& stepID) override { step = stepID; }

    void didTriggerViewReadyEvent() override;
    void didTriggerViewAppearEvent() override;
    void didRequestSkip() override;
    void didRequestCountriesList() override;
    void didSetSchoolName(const std::string& schoolName) override;
    void didSetDegree(const std::string& degree) override;
    void didSetFieldOfStudy(const std::string& fieldOfStudy) override;
    void didSetGraduationYear(const std::string& graduationYear) override;
    void didSelectCountry(const std::shared_ptr<QVCountry>& country) override;
    void didRequestNextStep() override;
    void didRequestRetry() override;

    void didSetStudentInfo(const std::shared_ptr<QVStudentInfo>& info,
                           const std::optional<std::string>& nextStepID) override;
    void didFailToSetStudentInfo(const std::shared_ptr<QVStudentInfo>& info,
                                 const QVError& error) override;
    void didValidateStudentInfo(const std::shared_ptr<QVStudentInfo>& info) override;
    void didFailStudentInfoValidation(const std::shared_ptr<QVStudentInfo>& info,
                                      const QVError& error) override;
    void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& fetched) override;
    void didFailToFetchCountriesWithError(const QVError& error) override;

private:
    // Returns the record, creating it if there is none; go through this before using studentInfo
    // directly.
    QVStudentInfo& info();
    // Has the whole record checked, not just the last edit. The next button follows from
    // didValidateStudentInfo or didFailStudentInfoValidation.
    void validate();
};
