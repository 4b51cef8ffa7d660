/*
 * Wires the parts of the rankings submodule together. The presenter is the centre: it pulls in the
 * view, the interactor and the section factory, which in turn pulls in the cell factory. The view
 * and the interactor point back to the presenter, so the graph has cycles, and the links are
 * therefore set in injection lambdas passed to define.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Assembly/QVFeedRankingsAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Interactor/QVFeedRankingsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsDataDisplayManager.h"

// Asking for the presenter before the call to define would recurse without end, because the
// presenter's own injections ask for this view. The presenter is handed over as the view output
// interface, the only side of it the view uses.
std::shared_ptr<QVFeedRankingsDataDisplayManager> QVFeedRankingsAssembly::viewFeedRankingsModule() {
    return define<QVFeedRankingsDataDisplayManager>(
        "viewFeedRankingsModule", {{"output", [this](auto& view) {
                                        view.output = std::shared_ptr<QVFeedRankingsViewOutput>(
                                            presenterFeedRankingsModule());
                                    }}});
}

// Same back link as for the view, but through the interactor output interface. The interactor
// stores it weakly, so it does not keep the presenter alive.
std::shared_ptr<QVFeedRankingsInteractor> QVFeedRankingsAssembly::interactorFeedRankingsModule() {
    return define<QVFeedRankingsInteractor>(
        "interactorFeedRankingsModule",
        {{"output", [this](auto& interactor) {
              interactor.output =
                  std::shared_ptr<QVFeedRankingsInteractorOutput>(presenterFeedRankingsModule());
          }}});
}

// Resolving the presenter reaches the other four accessors, directly or through the section
// factory, so it is the entry point for a whole submodule.
std::shared_ptr<QVFeedRankingsPresenter> QVFeedRankingsAssembly::presenterFeedRankingsModule() {
    return define<QVFeedRankingsPresenter>(
        "presenterFeedRankingsModule",
        {{"view", [this](auto& presenter) { presenter.view = viewFeedRankingsModule(); }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorFeedRankingsModule(); }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedRankingsModule();
          }}});
}

// The section factory cannot build rows by itself; its cell factory has to be injected before it
// is first used.
std::shared_ptr<QVFeedRankingsSectionItemsFactory>
QVFeedRankingsAssembly::sectionItemsFactoryFeedRankingsModule() {
    return define<QVFeedRankingsSectionItemsFactory>("sectionItemsFactoryFeedRankingsModule",
                                                     {{"cellItemsFactory", [this](auto& factory) {
                                                           factory.cellItemsFactory =
                                                               cellItemsFactoryFeedRankingsModule();
                                                       }}});
}

// No injections: the cell factory has no dependencies to fill in.
std::shared_ptr<QVFeedRankingsCellItemsFactory>
QVFeedRankingsAssembly::cellItemsFactoryFeedRankingsModule() {
    return define<QVFeedRankingsCellItemsFactory>("cellItemsFactoryFeedRankingsModule");
}

// Passes all five accessors of this class to the base; an accessor added to the class belongs in
// this list as well.
void QVFeedRankingsAssembly::declare() {
    accessors(&QVFeedRankingsAssembly::viewFeedRankingsModule,
              &QVFeedRankingsAssembly::interactorFeedRankingsModule,
              &QVFeedRankingsAssembly::presenterFeedRankingsModule,
              &QVFeedRankingsAssembly::sectionItemsFactoryFeedRankingsModule,
              &QVFeedRankingsAssembly::cellItemsFactoryFeedRankingsModule);
}
