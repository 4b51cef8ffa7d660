#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVRankingListCellItemsFactory;
class QVRankingListDataDisplayManager;
class QVRankingListInteractor;
class QVRankingListPresenter;
class QVRankingListSectionItemsFactory;
class QVRankingModuleAssembly;

// Builds the ranked members' rows; resolved with the ranking page's presenter, the list reports
// to that very page.
class QVRankingListAssembly final : public QVScreenAssembly {
public:
    // The ranking page's assembly, set by the container.
    std::shared_ptr<QVRankingModuleAssembly> parentAssembly;

    std::shared_ptr<QVRankingListDataDisplayManager> viewRankingListModule();
    std::shared_ptr<QVRankingListInteractor> interactorRankingListModule();
    std::shared_ptr<QVRankingListPresenter> presenterRankingListModule();
    std::shared_ptr<QVRankingListSectionItemsFactory> sectionItemsFactoryRankingListModule();
    std::shared_ptr<QVRankingListCellItemsFactory> cellItemsFactoryRankingListModule();

protected:
    void declare() override;
};
