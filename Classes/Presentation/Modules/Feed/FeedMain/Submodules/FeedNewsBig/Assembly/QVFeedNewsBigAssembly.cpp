/*
 * Wires the five objects of the big news submodule together, with one method for each. The
 * presenter receives its view, interactor and section factory, the section factory receives the
 * row factory, and the view and interactor receive the presenter back as their output. Because the
 * graph is circular, each link is set in a lambda handed to define under the field's name instead
 * of while the object is being created. The name given to define matches the name of the method
 * that calls it.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Assembly/QVFeedNewsBigAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Interactor/QVFeedNewsBigInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigDataDisplayManager.h"

// The view's output is the presenter seen through its view interface. The view locks this link
// before each use, so it does not keep the presenter alive.
std::shared_ptr<QVFeedNewsBigDataDisplayManager> QVFeedNewsBigAssembly::viewFeedNewsBigModule() {
    return define<QVFeedNewsBigDataDisplayManager>(
        "viewFeedNewsBigModule",
        {{"output", [this](auto& view) {
              view.output = std::shared_ptr<QVFeedNewsBigViewOutput>(presenterFeedNewsBigModule());
          }}});
}

// The interactor holds the presenter weakly, so somebody else must own the presenter for as long
// as the interactor should be able to reach it.
std::shared_ptr<QVFeedNewsBigInteractor> QVFeedNewsBigAssembly::interactorFeedNewsBigModule() {
    return define<QVFeedNewsBigInteractor>("interactorFeedNewsBigModule",
                                           {{"output", [this](auto& interactor) {
                                                 interactor.output =
                                                     std::shared_ptr<QVFeedNewsBigInteractorOutput>(
                                                         presenterFeedNewsBigModule());
                                             }}});
}

// This is the entry to the graph and the place where its circle closes: presenter to view and
// back, presenter to interactor and back. It relies on define giving those inner calls the
// presenter already being built; a new one each time would make the calls recurse without end.
std::shared_ptr<QVFeedNewsBigPresenter> QVFeedNewsBigAssembly::presenterFeedNewsBigModule() {
    return define<QVFeedNewsBigPresenter>(
        "presenterFeedNewsBigModule",
        {{"view", [this](auto& presenter) { presenter.view = viewFeedNewsBigModule(); }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorFeedNewsBigModule(); }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedNewsBigModule();
          }}});
}

std::shared_ptr<QVFeedNewsBigSectionItemsFactory>
QVFeedNewsBigAssembly::sectionItemsFactoryFeedNewsBigModule() {
    // The section factory makes its rows through this one dependency, so it has to be set before
    // the first section is requested.
    return define<QVFeedNewsBigSectionItemsFactory>("sectionItemsFactoryFeedNewsBigModule",
                                                    {{"cellItemsFactory", [this](auto& factory) {
                                                          factory.cellItemsFactory =
                                                              cellItemsFactoryFeedNewsBigModule();
                                                      }}});
}

std::shared_ptr<QVFeedNewsBigCellItemsFactory>
QVFeedNewsBigAssembly::cellItemsFactoryFeedNewsBigModule() {
    return define<QVFeedNewsBigCellItemsFactory>("cellItemsFactoryFeedNewsBigModule");
}

// The list covers all five component methods of the class, so a method added to or renamed in the
// header has to be changed here too.
void QVFeedNewsBigAssembly::declare() {
    accessors(&QVFeedNewsBigAssembly::viewFeedNewsBigModule,
              &QVFeedNewsBigAssembly::interactorFeedNewsBigModule,
              &QVFeedNewsBigAssembly::presenterFeedNewsBigModule,
              &QVFeedNewsBigAssembly::sectionItemsFactoryFeedNewsBigModule,
              &QVFeedNewsBigAssembly::cellItemsFactoryFeedNewsBigModule);
}
