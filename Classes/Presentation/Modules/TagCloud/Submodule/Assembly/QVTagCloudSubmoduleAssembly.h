#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVTagCloudAssembly;
class QVTagCloudSubmoduleCellItemsFactory;
class QVTagCloudSubmoduleDataDisplayManager;
class QVTagCloudSubmoduleInteractor;
class QVTagCloudSubmodulePresenter;
class QVTagCloudSubmoduleSectionItemsFactory;

// Builds the chips of a tag cloud; resolved with the tag cloud's presenter, the chip presenter
// reports to that very cloud.
class QVTagCloudSubmoduleAssembly final : public QVScreenAssembly {
public:
    // The tag cloud's assembly, set by the container.
    const std::shared_ptr<QVTagCloudAssembly>& parentAssembly() const { return parentAssembly_; }

    std::shared_ptr<QVTagCloudSubmoduleDataDisplayManager> viewTagCloudSubmodule();
    std::shared_ptr<QVTagCloudSubmoduleInteractor> interactorTagCloudSubmodule();
    std::shared_ptr<QVTagCloudSubmodulePresenter> presenterTagCloudSubmodule();
    std::shared_ptr<QVTagCloudSubmoduleSectionItemsFactory> sectionItemsFactoryTagCloudSubmodule();
    std::shared_ptr<QVTagCloudSubmoduleCellItemsFactory> cellItemsFactoryTagCloudSubmodule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVTagCloudAssembly> parentAssembly_;
};
