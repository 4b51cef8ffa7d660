/*
 * Declares one method for each object of the interests screen, and the two collaborators they draw
 * on. Asking for one object also wires those it is linked to, because the definitions call each
 * other. The class keeps no built object in a member of its own.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

// Forward declarations are enough here, since the header only holds and returns shared pointers to
// these types.
class QVManageInterestsCellItemsFactory;
class QVManageInterestsDataDisplayManager;
class QVManageInterestsInteractor;
class QVManageInterestsPresenter;
class QVManageInterestsRouter;
class QVManageInterestsSectionItemsFactory;
class QVManageInterestsSubmoduleFactory;
class QVManageInterestsViewController;
class QVServices;

// Wires the interests screen around the controller its scene makes: the wizard's step in "Login"
// and the account's screen in "Main". The screen reports to no analytics.
class QVManageInterestsAssembly final : public QVScreenAssembly {
public:
    // Returns a reference to the member, so it must not outlive the assembly.
    const std::shared_ptr<QVServices>& services() const { return services_; }
    const std::shared_ptr<QVManageInterestsSubmoduleFactory>& submoduleFactory() const {
        return submoduleFactory_;
    }

    std::shared_ptr<QVManageInterestsViewController> viewManageInterestsModule();
    std::shared_ptr<QVManageInterestsInteractor> interactorManageInterestsModule();
    std::shared_ptr<QVManageInterestsPresenter> presenterManageInterestsModule();
    std::shared_ptr<QVManageInterestsRouter> routerManageInterestsModule();
    std::shared_ptr<QVManageInterestsDataDisplayManager> dataDisplayManagerManageInterestsModule();
    std::shared_ptr<QVManageInterestsSectionItemsFactory>
    sectionItemsFactoryManageInterestsModule();
    std::shared_ptr<QVManageInterestsCellItemsFactory> cellItemsFactoryManageInterestsModule();

protected:
    void declare() override;

private:
    // Both are handed to collaborator() in declare(), and nothing else in this class sets them.
    std::shared_ptr<QVServices> services_;
    std::shared_ptr<QVManageInterestsSubmoduleFactory> submoduleFactory_;
};
