/*
 * Supplies what the job page needs beyond the shared feed content assembly: its names and the two
 * services its interactor calls. The base class does the building from the types given in the
 * header.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Assembly/QVJobContentModuleAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"

QVJobContentModuleAssembly::QVJobContentModuleAssembly()
    : QVFeedContentModuleAssembly("JobContent", kRestorationId) {}

// Defined here, where the page's classes are complete; the header only forward-declares them.
QVJobContentModuleAssembly::~QVJobContentModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory> QVJobContentModuleAssembly::factoryJobContentModule() {
    return storyboardModule();
}

QVJobContentModuleAssembly::PropertyList<QVJobContentInteractor>
QVJobContentModuleAssembly::interactorProperties() {
    // Each entry pairs a property name with a setter. The setter reads the service from this
    // assembly when it runs, not when the list is made, so the assembly must still exist then.
    return {{"jobService",
             [this](auto& interactor) { interactor.jobService = services->jobService(); }},
            {"searchAndHireService", [this](auto& interactor) {
                 interactor.searchAndHireService = services->searchAndHireService();
             }}};
}
