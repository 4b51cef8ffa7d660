#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVPeopleAssembly;
class QVPeopleSubmoduleCellItemsFactory;
class QVPeopleSubmoduleDataDisplayManager;
class QVPeopleSubmoduleInteractor;
class QVPeopleSubmodulePresenter;
class QVPeopleSubmoduleSectionItemsFactory;

// Builds the cards of a people carousel; resolved with the people section's presenter, the card
// presenter reports to that very section.
class QVPeopleSubmoduleAssembly final : public QVScreenAssembly {
public:
    // The people section's assembly, set by the container.
    const std::shared_ptr<QVPeopleAssembly>& parentAssembly() const { return parentAssembly_; }

    std::shared_ptr<QVPeopleSubmoduleDataDisplayManager> viewPeopleSubmodule();
    std::shared_ptr<QVPeopleSubmoduleInteractor> interactorPeopleSubmodule();
    std::shared_ptr<QVPeopleSubmodulePresenter> presenterPeopleSubmodule();
    std::shared_ptr<QVPeopleSubmoduleSectionItemsFactory> sectionItemsFactoryPeopleSubmodule();
    std::shared_ptr<QVPeopleSubmoduleCellItemsFactory> cellItemsFactoryPeopleSubmodule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVPeopleAssembly> parentAssembly_;
};
