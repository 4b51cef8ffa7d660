/*
 * Tells the shared feed content assembly how to wire the news page. The constructor hands it the
 * module name and the restoration id, and the overrides add the validators and the interactor's
 * two properties.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Assembly/QVFeedNewsContentModuleAssembly.h"

#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Router/QVFeedNewsContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"

QVFeedNewsContentModuleAssembly::QVFeedNewsContentModuleAssembly()
    : QVFeedContentModuleAssembly("FeedNewsContent", kRestorationId) {}

// Defined here, where the module's classes are complete; the header only declares them.
QVFeedNewsContentModuleAssembly::~QVFeedNewsContentModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory>
QVFeedNewsContentModuleAssembly::factoryFeedNewsContentModule() {
    return storyboardModule();
}

void QVFeedNewsContentModuleAssembly::declareCollaborators() {
    // The video link property below reads this pointer, so it must be set before the interactor's
    // properties are applied.
    collaborator(validators);
}

QVFeedNewsContentModuleAssembly::PropertyList<QVFeedNewsContentInteractor>
QVFeedNewsContentModuleAssembly::interactorProperties() {
    // Each entry pairs a property name with a closure that sets it. The closures capture this, so
    // the assembly must outlive them, and they ask for the service when they run, not when the
    // list is built.
    return {{"newsService",
             [this](auto& interactor) { interactor.newsService = services->newsService(); }},
            {"youtubeVideoLinkValidator", [this](auto& interactor) {
                 interactor.youtubeVideoLinkValidator = validators->youtubeVideoLinkValidator();
             }}};
}
