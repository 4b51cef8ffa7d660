/*
 * Declares the definitions that make up a tag cloud module and the two assemblies they draw on.
 * The presenter definition reaches the others directly or through the section factory, so a caller
 * that wants a working module starts there.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVTagCloudBaseTableViewCellItemAssembly;
class QVTagCloudCellItemsFactory;
class QVTagCloudDataDisplayManager;
class QVTagCloudInteractor;
class QVTagCloudPresenter;
class QVTagCloudSectionItemsFactory;
class QVTagCloudSubmoduleAssembly;

// Every resolution of the presenter builds one new tag cloud module with its own chip
// submodule, whose presenter reports to this one.
class QVTagCloudAssembly final : public QVScreenAssembly {
public:
    const std::shared_ptr<QVTagCloudSubmoduleAssembly>& submoduleAssembly() const {
        return submoduleAssembly_;
    }
    const std::shared_ptr<QVTagCloudBaseTableViewCellItemAssembly>&
    tableViewCellItemAssemblyTagCloudModule() const {
        return cellItemAssembly_;
    }

    std::shared_ptr<QVTagCloudDataDisplayManager> viewTagCloudModule();
    std::shared_ptr<QVTagCloudInteractor> interactorTagCloudModule();
    std::shared_ptr<QVTagCloudPresenter> presenterTagCloudModule();
    std::shared_ptr<QVTagCloudSectionItemsFactory> sectionItemsFactoryTagCloudModule();
    std::shared_ptr<QVTagCloudCellItemsFactory> cellItemsFactoryTagCloudModule();

protected:
    void declare() override;

private:
    // Filled through declare() and exposed read-only above; the presenter definition takes the
    // chip submodule from the first, and the row factory is given the second.
    std::shared_ptr<QVTagCloudSubmoduleAssembly> submoduleAssembly_;
    std::shared_ptr<QVTagCloudBaseTableViewCellItemAssembly> cellItemAssembly_;
};
