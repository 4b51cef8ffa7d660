/*
 * Describes how the parts of an events submodule are created and joined. Each accessor gives
 * `define` a key equal to its own name and, where needed, a list of named injections that fill one
 * property from another accessor. Resolving the presenter leads to the view, the interactor and
 * the section factory, and from there to the cell factory. The view and the interactor lead back
 * to the presenter, so the graph is a ring.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Assembly/QVFeedEventsAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Factories/QVFeedEventsCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Factories/QVFeedEventsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Interactor/QVFeedEventsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsDataDisplayManager.h"

std::shared_ptr<QVFeedEventsDataDisplayManager> QVFeedEventsAssembly::viewFeedEventsModule() {
    // The injection receives a view that already exists instead of passing the presenter to a
    // constructor, which is what makes the ring between the two possible.
    return define<QVFeedEventsDataDisplayManager>(
        "viewFeedEventsModule",
        {{"output", [this](auto& view) {
              // The view keeps its output weakly, so this reference back to the presenter creates
              // no ownership cycle with the strong `view` set below.
              view.output = std::shared_ptr<QVFeedEventsViewOutput>(presenterFeedEventsModule());
          }}});
}

std::shared_ptr<QVFeedEventsInteractor> QVFeedEventsAssembly::interactorFeedEventsModule() {
    return define<QVFeedEventsInteractor>("interactorFeedEventsModule",
                                          {{"output", [this](auto& interactor) {
                                                // This is a weak back reference too: the interactor
                                                // must not keep alive the presenter that owns it.
                                                interactor.output =
                                                    std::shared_ptr<QVFeedEventsInteractorOutput>(
                                                        presenterFeedEventsModule());
                                            }}});
}

std::shared_ptr<QVFeedEventsPresenter> QVFeedEventsAssembly::presenterFeedEventsModule() {
    // The presenter holds its three parts strongly and is held by none of them. Whoever resolves
    // the module has to keep the presenter, since a row's selection handler keeps only the view
    // alive, and taps are lost once the presenter has gone.
    return define<QVFeedEventsPresenter>(
        "presenterFeedEventsModule",
        {{"view", [this](auto& presenter) { presenter.view = viewFeedEventsModule(); }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorFeedEventsModule(); }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedEventsModule();
          }}});
}

std::shared_ptr<QVFeedEventsSectionItemsFactory>
QVFeedEventsAssembly::sectionItemsFactoryFeedEventsModule() {
    return define<QVFeedEventsSectionItemsFactory>("sectionItemsFactoryFeedEventsModule",
                                                   {{"cellItemsFactory", [this](auto& factory) {
                                                         factory.cellItemsFactory =
                                                             cellItemsFactoryFeedEventsModule();
                                                     }}});
}

std::shared_ptr<QVFeedEventsCellItemsFactory>
QVFeedEventsAssembly::cellItemsFactoryFeedEventsModule() {
    // The list of injections is left out because this factory needs no other part of the module.
    return define<QVFeedEventsCellItemsFactory>("cellItemsFactoryFeedEventsModule");
}

void QVFeedEventsAssembly::declare() {
    // All five accessors of the class are listed, so an accessor added to the class belongs here
    // as well.
    accessors(&QVFeedEventsAssembly::viewFeedEventsModule,
              &QVFeedEventsAssembly::interactorFeedEventsModule,
              &QVFeedEventsAssembly::presenterFeedEventsModule,
              &QVFeedEventsAssembly::sectionItemsFactoryFeedEventsModule,
              &QVFeedEventsAssembly::cellItemsFactoryFeedEventsModule);
}
