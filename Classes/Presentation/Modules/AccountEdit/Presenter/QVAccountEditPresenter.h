/*
 * Sits in the middle of the profile editor and takes calls from its opener, the view, the
 * interactor, and the image and investor choosers. The opener configures it with a member, the
 * view then reports that it is ready, and later edits change the copy held in state. Requests go
 * out through interactor and router, and their results return through overrides of this same
 * class. The private helpers carry the shared steps: get the copy, validate it, show it again.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractorOutput.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditModuleInput.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewOutput.h"
#include "Classes/Presentation/Modules/ImagePicker/QVImagePickerModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypeModuleOutput.h"

#include <memory>

// The view, interactor and router are known here by interface only, so the presenter does not
// depend on the classes that implement them.
class QVAccountEditInteractorInput;
class QVAccountEditRouterInput;
class QVAccountEditState;
class QVAccountEditViewInput;
class QVInvestorType;

// Every edit goes to a copy of the member; Done checks the required fields and sends the copy,
// and the screen closes once the server took it. Main thread only.
class QVAccountEditPresenter final : public QVAccountEditModuleInput,
                                     public QVAccountEditViewOutput,
                                     public QVAccountEditInteractorOutput,
                                     public QVImagePickerModuleOutput,
                                     public QVInvestorLevelModuleOutput,
                                     public QVInvestorTypeModuleOutput,
                                     public std::enable_shared_from_this<QVAccountEditPresenter> {
public:
    // Weak because the view has the presenter as its output; a strong pointer back could keep both
    // alive.
    std::weak_ptr<QVAccountEditViewInput> view;
    std::shared_ptr<QVAccountEditInteractorInput> interactor;
    std::shared_ptr<QVAccountEditRouterInput> router;
    // Holds the member as given, the copy being edited and whether the image picker is open. It
    // has to be set before the module is configured or the first event arrives.
    std::shared_ptr<QVAccountEditState> state;

    // Call it before the view is ready: it sets up the copy but does not display it, so a later
    // call would not show until the next redisplay. Null opens an empty profile.
    void configureModuleWithUser(const std::shared_ptr<QVUser>& user) override;

    void didTriggerViewReadyEvent() override;
    void didChangeFirstName(const std::string& text) override;
    void didChangeLastName(const std::string& text) override;
    // Nothing happens when editing begins; the picker is shown once suggestions for typed text
    // arrive.
    void didBeginEditingCompany() override {}
    void didChangeCompany(const std::string& text) override;
    void didSelectCompanyFromTablePicker(const std::string& name) override;
    void didEndEditingCompany() override;
    void didBeginEditingJob() override {}
    void didChangeTitlePosition(const std::string& text) override;
    void didSelectJobFromTablePicker(const std::string& title) override;
    void didEndEditingJob() override;
    void didChangeBio(const std::string& text) override;
    void didTriggerChangeCountry() override;
    void didTriggerChangePhoto() override;
    void didTriggerChangeInvestorType() override;
    void didTriggerChangeInvestorLevel() override;
    void didSelectCountry(const std::shared_ptr<QVCountry>& country) override;
    void didTriggerCancelEvent() override;
    void didTriggerDoneEvent() override;

    void didLoadCountriesDefaultCountry(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                        const std::shared_ptr<QVCountry>& defaultCountry) override;
    void didFailLoadCountriesWithError(const QVError& error) override;
    void didUpdateUser(const std::shared_ptr<QVUser>& user) override;
    void didFailToUpdateUserWithErrorMessage(const std::shared_ptr<QVUser>& user,
                                             const std::optional<QVError>& error,
                                             const std::optional<std::string>& message) override;
    // The passed user is ignored, because it is the copy already held in state; only the view's
    // valid state is set.
    void didValidateUser(const std::shared_ptr<QVUser>& user) override;
    void didFailUserValidationWithError(const std::shared_ptr<QVUser>& user,
                                        const QVError& error) override;
    void didLoadFirmsForTitle(const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms,
                              const std::string& title) override;
    void didFailLoadFirmsForTitleWithError(const std::string& title, const QVError& error) override;
    void didLoadJobsForJobTitle(const std::vector<std::string>& jobs,
                                const std::string& title) override;
    void didFailLoadJobsForTitleWithError(const std::string& title, const QVError& error) override;

    void moduleImagePickerDidSelectImage(const std::shared_ptr<platform::ModuleInput>& module,
                                         const platform::Image& image) override;
    void moduleInvestorLevel(QVInvestorLevelModuleInput& module,
                             const std::shared_ptr<QVInvestorLevel>& level) override;
    void
    moduleInvestorTypeDidSelectInvestorLevel(QVInvestorTypeModuleInput& module,
                                             const std::shared_ptr<QVInvestorType>& type) override;

private:
    // Do not keep the reference across configureModuleWithUser, which replaces the copy it points
    // into.
    QVUser& edited();
    // One object serves both investor choosers, since this class implements the output interfaces
    // of both.
    std::shared_ptr<platform::ModuleOutput> asOutput();
    void validate();
    void redisplayAndValidate();
};
