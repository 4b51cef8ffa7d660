/*
 * Assembles the ranking page's module on top of QVFeedContentModuleAssembly. This class supplies
 * the module's name, its restoration id and the lists of dependencies for the interactor and the
 * presenter, while the base provides the factory and the presenter. The ranking list's presenter
 * comes from a second assembly, which is declared as a collaborator.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Assembly/QVRankingModuleAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Router/QVRankingRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Assembly/QVRankingListAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListPresenter.h"

QVRankingModuleAssembly::QVRankingModuleAssembly()
    : QVFeedContentModuleAssembly("Ranking", kRestorationId) {}

QVRankingModuleAssembly::~QVRankingModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory> QVRankingModuleAssembly::factoryRankingModule() {
    return storyboardModule();
}

std::shared_ptr<QVRankingPresenter> QVRankingModuleAssembly::presenterRankingModule() {
    return presenterModule();
}

void QVRankingModuleAssembly::declareCollaborators() {
    // rankingListAssembly has to be set before this runs, since its current value is what gets
    // passed.
    collaborator(rankingListAssembly);
}

QVRankingModuleAssembly::PropertyList<QVRankingInteractor>
QVRankingModuleAssembly::interactorProperties() {
    // Each entry pairs a property's name with the function that fills it. The services are looked
    // up when that function runs, not when the list is built. The functions capture this, so the
    // list must not outlive the assembly.
    return {{"rankingService",
             [this](auto& interactor) { interactor.rankingService = services->rankingService(); }},
            {"genericStorageService", [this](auto& interactor) {
                 interactor.genericStorageService = services->genericStorageService();
             }}};
}

QVRankingModuleAssembly::PropertyList<QVRankingPresenter>
QVRankingModuleAssembly::presenterProperties() {
    return {{"rankingListPresenter", [this](auto& presenter) {
                 // Dereferences rankingListAssembly without a check, so it must be set by the time
                 // the presenter is filled in.
                 presenter.rankingListPresenter = rankingListAssembly->presenterRankingListModule();
             }}};
}
