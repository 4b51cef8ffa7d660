/*
 * Declares one object with three roles: the module's input, the receiver of the view's events and
 * the receiver of the interactor's answers, so all three work on the same form. It owns the
 * interactor, the router and the items factory, while the view is weak. The interactor holds its
 * output weakly in turn, so the two don't keep each other alive. These members are set from
 * outside and must be in place before the events that use them.
 */
#pragma once

#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractorOutput.h"
#include "Classes/Presentation/Modules/AboutBusiness/Presenter/QVAboutBusinessModuleInput.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewOutput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVAboutBusinessComponentItemsFactory;
class QVAboutBusinessInteractorInput;
class QVAboutBusinessViewInput;
class QVBusinessInfo;
class QVSignUpBaseRouterInput;

// The about-your-business step: job title and company with suggestions, a country and an
// optional "in transition" or "retired"; posts them and opens the step the server names next.
// Main thread only.
class QVAboutBusinessPresenter final : public QVAboutBusinessModuleInput,
                                       public QVAboutBusinessViewOutput,
                                       public QVAboutBusinessInteractorOutput {
public:
    // The values written to the form's type; an unset type means that neither option is chosen.
    static constexpr const char* kInTransitionType = "in_transition";
    static constexpr const char* kRetiredType = "retired";

    // Can expire while a request is pending, so lock it for each use and go on updating the form
    // without it.
    std::weak_ptr<QVAboutBusinessViewInput> view;
    std::shared_ptr<QVAboutBusinessInteractorInput> interactor;
    std::shared_ptr<QVSignUpBaseRouterInput> router;
    std::shared_ptr<QVAboutBusinessComponentItemsFactory> componentItemsFactory;
    // Null until configureModule or the first info() call creates it, so read it through info().
    std::shared_ptr<QVBusinessInfo> businessInfo;
    // Unset means not fetched yet, which differs from an empty list: only the unset state leads to
    // a fetch.
    std::optional<std::vector<std::shared_ptr<QVCountry>>> countries;
    // Set by updateStep and read only when the member skips the step.
    std::optional<std::string> step;

    void configureModule() override;
    void updateStep(const std::string& stepID) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewAppearEvent() override;
    void didRequestSkip() override;
    void didRequestCountriesList() override;
    void didSetJobTitle(const std::string& jobTitle) override;
    void didSelectJobFromTablePicker(const std::string& jobTitle) override;
    void didSetCompany(const std::string& company) override;
    void didSelectCompanyFromTablePicker(const std::string& company) override;
    void didSelectCountry(const std::shared_ptr<QVCountry>& country) override;
    void didSelectInTransitionOption() override;
    void didSelectRetiredOption() override;
    void didDeselectAllOptions() override;
    void didRequestNextStep() override;
    void didRequestRetry() override;

    void didSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>& info,
                            const std::optional<std::string>& nextStepID) override;
    void didFailToSetBusinessInfo(const std::shared_ptr<QVBusinessInfo>& info,
                                  const QVError& error) override;
    void didValidateBusinessInfo(const std::shared_ptr<QVBusinessInfo>& info) override;
    void didFailBusinessInfoValidation(const std::shared_ptr<QVBusinessInfo>& info,
                                       const QVError& error) override;
    void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& fetched) override;
    void didFailToFetchCountriesWithError(const QVError& error) override;
    void didLoadFirms(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms,
                      const std::string& title) override;
    void didFailLoadFirmsForTitle(const std::string& title, const QVError& error) override;
    void didLoadJobs(const std::vector<std::string>& jobs, const std::string& jobTitle) override;
    void didFailLoadJobsForTitle(const std::string& title, const QVError& error) override;

private:
    // Gives the form, creating it first if there is none.
    QVBusinessInfo& info();
    // Has no result of its own: the answer arrives in didValidateBusinessInfo or
    // didFailBusinessInfoValidation, which set whether the next step is enabled.
    void validate();
    // Shows the stored list through componentItemsFactory; does nothing without a view or a list.
    void displayCountries();
};
