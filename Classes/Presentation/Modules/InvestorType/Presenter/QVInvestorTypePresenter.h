#pragma once

#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractorOutput.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypeModuleInput.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewOutput.h"

#include <functional>
#include <memory>

class QVInvestorTypeInteractorInput;
class QVInvestorTypeModuleOutput;
class QVInvestorTypeState;
class QVInvestorTypeViewInput;
class QVSignUpBaseRouterInput;

// Walks the member down the investor type tree a level at a time; a leaf is saved as the wizard's
// step, or handed to the module output and the chooser closes. Main thread only.
class QVInvestorTypePresenter final : public QVInvestorTypeModuleInput,
                                      public QVInvestorTypeViewOutput,
                                      public QVInvestorTypeInteractorOutput,
                                      public std::enable_shared_from_this<QVInvestorTypePresenter> {
public:
    std::weak_ptr<QVInvestorTypeViewInput> view;
    std::shared_ptr<QVInvestorTypeInteractorInput> interactor;
    std::shared_ptr<QVSignUpBaseRouterInput> router;
    std::shared_ptr<QVInvestorTypeModuleOutput> moduleOutput;
    std::shared_ptr<QVInvestorTypeState> state;

    void updateStep(const std::string& step) override;
    // The profile editor's presenter, found by a cast; any other output leaves the wizard's way.
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override {}
    void didSelectCellWithInvestorType(const std::shared_ptr<QVInvestorType>& type) override;
    void didTriggerRetryButton() override;
    void didTriggerSkipEvent() override;
    void didTriggerCancelEvent() override;

    void didLoadInvsetorTypes(const std::vector<std::shared_ptr<QVInvestorType>>& types) override;
    void didFailLoadInvestorTypesWithError(const QVError& error) override;
    void
    didUpdateInvestorTypeInWorkflow(const std::shared_ptr<QVInvestorType>& type,
                                    const std::shared_ptr<QVWizardWorkflow>& workflow) override;
    void didFailUpdateInvestorTypeWithError(const std::shared_ptr<QVInvestorType>& type,
                                            const QVError& error) override;

private:
    QVInvestorTypeState& currentState();
    void load();
    void save(const std::shared_ptr<QVInvestorType>& type);
    void showLevel(const std::shared_ptr<QVInvestorType>& node);
    void showConnectionError(const QVError& error, std::function<void()> retry);
};
