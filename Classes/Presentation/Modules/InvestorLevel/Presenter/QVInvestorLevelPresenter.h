#pragma once

#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractorOutput.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelModuleInput.h"
#include "Classes/Presentation/Modules/InvestorLevel/Router/QVInvestorLevelRouterInput.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewOutput.h"

#include <memory>
#include <optional>
#include <vector>

class QVInvestorLevelInteractorInput;
class QVInvestorLevelModuleOutput;
class QVInvestorLevelSectionItemsFactory;
class QVInvestorLevelViewInput;

// Offers the levels; in the wizard a choice is saved and the server's next step opened, in the
// profile editor it is handed back without a request. Main thread only.
class QVInvestorLevelPresenter final : public QVInvestorLevelModuleInput,
                                       public QVInvestorLevelViewOutput,
                                       public QVInvestorLevelInteractorOutput {
public:
    std::weak_ptr<QVInvestorLevelViewInput> view;
    std::shared_ptr<QVInvestorLevelInteractorInput> interactor;
    std::shared_ptr<QVInvestorLevelRouterInput> router;
    std::shared_ptr<QVInvestorLevelSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVInvestorLevelModuleOutput> moduleOutput;
    std::optional<std::vector<std::shared_ptr<QVInvestorLevel>>> investorLevels;

    // The four levels, in the order they are offered.
    static std::vector<std::shared_ptr<QVInvestorLevel>> fixedInvestorLevels();

    void configureModule() override;
    // The profile editor's presenter, found by a cast; any other output leaves the wizard's way.
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModuleWithInvestorLevels(
        std::vector<std::shared_ptr<QVInvestorLevel>> levels) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewAppearEvent() override;
    void didTriggerCancelEvent() override;
    void didSelectInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level) override;

    void didSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level,
                             const std::optional<std::string>& nextStepID) override;
    void didFailToSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level,
                                   const QVError& error) override;
};
