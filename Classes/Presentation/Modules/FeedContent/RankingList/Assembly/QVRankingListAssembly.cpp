/*
 * Wires the ranked members' list from five definitions, each given its method's name as key and,
 * where needed, lambdas that fill in properties. The presenter sits in the middle: it owns the
 * view, the interactor and the section factory, which in turn owns the cell factory. The view and
 * the interactor point back to the presenter weakly, so the mutual references form no ownership
 * cycle. Events leave the list through the parent assembly's ranking presenter.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/Assembly/QVRankingListAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/Ranking/Assembly/QVRankingModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Interactor/QVRankingListInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListDataDisplayManager.h"

// Names the parent assembly as collaborator and lists all five definition methods below; keep the
// list in step when adding or removing one.
void QVRankingListAssembly::declare() {
    collaborator(parentAssembly);
    accessors(&QVRankingListAssembly::viewRankingListModule,
              &QVRankingListAssembly::interactorRankingListModule,
              &QVRankingListAssembly::presenterRankingListModule,
              &QVRankingListAssembly::sectionItemsFactoryRankingListModule,
              &QVRankingListAssembly::cellItemsFactoryRankingListModule);
}

std::shared_ptr<QVRankingListDataDisplayManager> QVRankingListAssembly::viewRankingListModule() {
    return define<QVRankingListDataDisplayManager>(
        "viewRankingListModule",
        {{"output", [this](auto& view) {
              // Converted to the interface the view knows, then stored in a weak field, so this
              // reference does not keep the presenter alive.
              view.output = std::shared_ptr<QVRankingListViewOutput>(presenterRankingListModule());
          }}});
}

std::shared_ptr<QVRankingListInteractor> QVRankingListAssembly::interactorRankingListModule() {
    return define<QVRankingListInteractor>("interactorRankingListModule",
                                           {{"output", [this](auto& interactor) {
                                                 // Weak as well, for the same reason as the view's
                                                 // output.
                                                 interactor.output =
                                                     std::shared_ptr<QVRankingListInteractorOutput>(
                                                         presenterRankingListModule());
                                             }}});
}

// The view and interactor definitions ask for this presenter in turn, so the references are set as
// properties on built objects, not passed to constructors.
std::shared_ptr<QVRankingListPresenter> QVRankingListAssembly::presenterRankingListModule() {
    return define<QVRankingListPresenter>(
        "presenterRankingListModule",
        {{"view", [this](auto& p) { p.view = viewRankingListModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorRankingListModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryRankingListModule(); }},
         {"moduleOutput", [this](auto& p) {
              // Taps are reported to the presenter that the parent assembly supplies. The field is
              // weak, so the list does not prolong the page's life.
              p.moduleOutput = std::shared_ptr<QVRankingListModuleOutput>(
                  parentAssembly->presenterRankingModule());
          }}});
}

std::shared_ptr<QVRankingListSectionItemsFactory>
QVRankingListAssembly::sectionItemsFactoryRankingListModule() {
    // The factory cannot build a section without its cell factory, so that is its one injected
    // property.
    return define<QVRankingListSectionItemsFactory>("sectionItemsFactoryRankingListModule",
                                                    {{"cellItemsFactory", [this](auto& f) {
                                                          f.cellItemsFactory =
                                                              cellItemsFactoryRankingListModule();
                                                      }}});
}

std::shared_ptr<QVRankingListCellItemsFactory>
QVRankingListAssembly::cellItemsFactoryRankingListModule() {
    return define<QVRankingListCellItemsFactory>("cellItemsFactoryRankingListModule");
}
