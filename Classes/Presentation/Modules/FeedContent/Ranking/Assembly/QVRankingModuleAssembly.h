/*
 * Declares the assembly that joins the ranking page's classes, listed for the base template in its
 * parameters, and gives them out as a module factory. It also refers to the assembly of the
 * members' list, because the page embeds that list and the list needs the page's presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVRankingAssembly.h"

#include <memory>

class QVRankingCellItemsFactory;
class QVRankingDataDisplayManager;
class QVRankingInteractor;
class QVRankingInteractorOutput;
class QVRankingListAssembly;
class QVRankingPresenter;
class QVRankingRouter;
class QVRankingSectionItemsFactory;
class QVRankingViewController;
class QVRankingViewOutput;

// Builds the ranking page around the scene "Main" makes for it, with its ranked members' list.
class QVRankingModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVRankingViewController, QVRankingViewOutput, QVRankingInteractor,
          QVRankingInteractorOutput, QVRankingPresenter, QVRankingRouter,
          QVRankingDataDisplayManager, QVRankingSectionItemsFactory, QVRankingCellItemsFactory>,
      public QVRankingAssembly {
public:
    static constexpr const char* kRestorationId = "QVRankingViewController";

    std::shared_ptr<QVRankingListAssembly> rankingListAssembly;

    QVRankingModuleAssembly();
    ~QVRankingModuleAssembly() override;

    std::shared_ptr<platform::ModuleFactory> factoryRankingModule() override;
    // For the ranked members' list, which reports to the page's presenter.
    std::shared_ptr<QVRankingPresenter> presenterRankingModule();

protected:
    void declareCollaborators() override;
    // The interactor and the presenter add fields to those of their bases: rankingService in the
    // one, sectionItemsFactory and rankingListPresenter in the other. All of them start out null.
    PropertyList<QVRankingInteractor> interactorProperties() override;
    PropertyList<QVRankingPresenter> presenterProperties() override;
};
