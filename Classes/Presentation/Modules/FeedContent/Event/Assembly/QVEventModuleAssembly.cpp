/*
 * Names the event page to the base assembly and adds the event service to what its interactor is
 * given.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/Assembly/QVEventModuleAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Router/QVEventRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"

QVEventModuleAssembly::QVEventModuleAssembly()
    : QVFeedContentModuleAssembly("Event", kRestorationId) {}

// Defined here, where the included headers supply module classes that the assembly's header only
// forward-declares.
QVEventModuleAssembly::~QVEventModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory> QVEventModuleAssembly::factoryEventModule() {
    return storyboardModule();
}

QVEventModuleAssembly::PropertyList<QVEventInteractor>
QVEventModuleAssembly::interactorProperties() {
    // The lambda holds the assembly by a plain pointer, so it must not run after the assembly is
    // gone. The service is asked for only when the lambda runs.
    return {{"eventService",
             [this](auto& interactor) { interactor.eventService = services->eventService(); }}};
}
