/*
 * Creates and connects the parts of the simple news submodule, following the same scheme as the
 * big news assembly. Control starts at the presenter, which pulls in the view, the interactor and
 * the section factory; the section factory in turn pulls in the row factory. The view and
 * interactor then point back at the presenter. Since those links run in both directions, they are
 * set by lambdas given to define, keyed by field name, and not during construction.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Factories/QVFeedNewsSimpleCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Factories/QVFeedNewsSimpleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Interactor/QVFeedNewsSimpleInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleDataDisplayManager.h"

// Taking the view resolves the presenter as well, since the view reports its events there. The
// presenter is handed over as the view output interface, so the view does not depend on the
// presenter class.
std::shared_ptr<QVFeedNewsSimpleDataDisplayManager>
QVFeedNewsSimpleAssembly::viewFeedNewsSimpleModule() {
    return define<QVFeedNewsSimpleDataDisplayManager>(
        "viewFeedNewsSimpleModule", {{"output", [this](auto& view) {
                                          view.output = std::shared_ptr<QVFeedNewsSimpleViewOutput>(
                                              presenterFeedNewsSimpleModule());
                                      }}});
}

// The output field is a weak_ptr, so the shared pointer made here is only temporary and the
// interactor does not own its presenter.
std::shared_ptr<QVFeedNewsSimpleInteractor>
QVFeedNewsSimpleAssembly::interactorFeedNewsSimpleModule() {
    return define<QVFeedNewsSimpleInteractor>(
        "interactorFeedNewsSimpleModule",
        {{"output", [this](auto& interactor) {
              interactor.output = std::shared_ptr<QVFeedNewsSimpleInteractorOutput>(
                  presenterFeedNewsSimpleModule());
          }}});
}

// The view and interactor lambdas lead back into this method. That ends only if define returns the
// presenter under construction to them; it is also what makes both report to the same presenter
// that holds them.
std::shared_ptr<QVFeedNewsSimplePresenter>
QVFeedNewsSimpleAssembly::presenterFeedNewsSimpleModule() {
    return define<QVFeedNewsSimplePresenter>(
        "presenterFeedNewsSimpleModule",
        {{"view", [this](auto& presenter) { presenter.view = viewFeedNewsSimpleModule(); }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorFeedNewsSimpleModule(); }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedNewsSimpleModule();
          }}});
}

// Supplies the row factory that the section factory needs for building its rows.
std::shared_ptr<QVFeedNewsSimpleSectionItemsFactory>
QVFeedNewsSimpleAssembly::sectionItemsFactoryFeedNewsSimpleModule() {
    return define<QVFeedNewsSimpleSectionItemsFactory>(
        "sectionItemsFactoryFeedNewsSimpleModule", {{"cellItemsFactory", [this](auto& factory) {
                                                         factory.cellItemsFactory =
                                                             cellItemsFactoryFeedNewsSimpleModule();
                                                     }}});
}

// The end of the chain: the row factory has no dependencies, so no links are passed.
std::shared_ptr<QVFeedNewsSimpleCellItemsFactory>
QVFeedNewsSimpleAssembly::cellItemsFactoryFeedNewsSimpleModule() {
    return define<QVFeedNewsSimpleCellItemsFactory>("cellItemsFactoryFeedNewsSimpleModule");
}

// Names each of the five component methods declared in the header; the two lists have to be kept
// in step.
void QVFeedNewsSimpleAssembly::declare() {
    accessors(&QVFeedNewsSimpleAssembly::viewFeedNewsSimpleModule,
              &QVFeedNewsSimpleAssembly::interactorFeedNewsSimpleModule,
              &QVFeedNewsSimpleAssembly::presenterFeedNewsSimpleModule,
              &QVFeedNewsSimpleAssembly::sectionItemsFactoryFeedNewsSimpleModule,
              &QVFeedNewsSimpleAssembly::cellItemsFactoryFeedNewsSimpleModule);
}
