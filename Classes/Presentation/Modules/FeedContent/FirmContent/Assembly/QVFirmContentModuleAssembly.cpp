/*
 * Supplies the firm-specific parts of building the page, while the base assembly does the general
 * work. It names the neighbouring assemblies it needs and lists the properties to set on the
 * interactor and the presenter. The neighbours end up in the presenter, which makes the people,
 * tag and job sections from them.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Assembly/QVFirmContentModuleAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"

QVFirmContentModuleAssembly::QVFirmContentModuleAssembly()
    : QVFeedContentModuleAssembly("FirmContent", kRestorationId) {}

// Defaulted here and not in the header, so that the destructor is compiled where the included
// headers have made the module's types complete.
QVFirmContentModuleAssembly::~QVFirmContentModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory> QVFirmContentModuleAssembly::factoryFirmContentModule() {
    return storyboardModule();
}

// These are the three members that presenterProperties() passes on; a new neighbour has to be
// added in both places.
void QVFirmContentModuleAssembly::declareCollaborators() {
    collaborator(peopleAssembly);
    collaborator(tagCloudAssembly);
    collaborator(jobsAssembly);
}

// Each entry pairs a property name with a setter that reads the service when it runs, not when the
// list is built. The setters capture this as a raw pointer, so the list must not be used after the
// assembly is gone.
QVFirmContentModuleAssembly::PropertyList<QVFirmContentInteractor>
QVFirmContentModuleAssembly::interactorProperties() {
    return {
        {"firmService",
         [this](auto& interactor) { interactor.firmService = services->firmService(); }},
        {"opinionService",
         [this](auto& interactor) { interactor.opinionService = services->opinionService(); }},
        {"shareInfoService",
         [this](auto& interactor) { interactor.shareInfoService = services->shareInfoService(); }},
        {"sessionStorage",
         [this](auto& interactor) { interactor.sessionStorage = services->sessionStorage(); }},
        {"genericStorageService", [this](auto& interactor) {
             interactor.genericStorageService = services->genericStorageService();
         }}};
}

// The presenter leaves out the section of an assembly that is null, so a missing neighbour costs
// one section and not the page.
QVFirmContentModuleAssembly::PropertyList<QVFirmContentPresenter>
QVFirmContentModuleAssembly::presenterProperties() {
    return {
        {"peopleAssembly", [this](auto& presenter) { presenter.peopleAssembly = peopleAssembly; }},
        {"tagCloudAssembly",
         [this](auto& presenter) { presenter.tagCloudAssembly = tagCloudAssembly; }},
        {"jobsAssembly", [this](auto& presenter) { presenter.jobsAssembly = jobsAssembly; }}};
}
