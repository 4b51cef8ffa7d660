/*
 * Declares the assembly that hands out the parts of a people section as typed shared pointers. It
 * depends on two further assemblies, one for the card submodule and one for the carousel rows, and
 * exposes both through read-only getters. The parts are only forward-declared, so code that
 * includes this header must include a part's own header before using its members.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVPeopleBaseTableViewCellItemAssembly;
class QVPeopleCellItemsFactory;
class QVPeopleDataDisplayManager;
class QVPeopleInteractor;
class QVPeoplePresenter;
class QVPeopleSectionItemsFactory;
class QVPeopleSubmoduleAssembly;

// Every resolution of the presenter builds one new people section module with its own card
// submodule, whose presenter reports to this one.
class QVPeopleAssembly final : public QVScreenAssembly {
public:
    const std::shared_ptr<QVPeopleSubmoduleAssembly>& submoduleAssembly() const {
        return submoduleAssembly_;
    }
    const std::shared_ptr<QVPeopleBaseTableViewCellItemAssembly>&
    tableViewCellItemAssemblyPeopleModule() const {
        return cellItemAssembly_;
    }

    std::shared_ptr<QVPeopleDataDisplayManager> viewPeopleModule();
    std::shared_ptr<QVPeopleInteractor> interactorPeopleModule();
    std::shared_ptr<QVPeoplePresenter> presenterPeopleModule();
    std::shared_ptr<QVPeopleSectionItemsFactory> sectionItemsFactoryPeopleModule();
    std::shared_ptr<QVPeopleCellItemsFactory> cellItemsFactoryPeopleModule();

protected:
    void declare() override;

private:
    // Left null here and passed to collaborator in declare; the accessors that use these two
    // members need them filled first.
    std::shared_ptr<QVPeopleSubmoduleAssembly> submoduleAssembly_;
    std::shared_ptr<QVPeopleBaseTableViewCellItemAssembly> cellItemAssembly_;
};
