/*
 * Supplies the parts of the profile page's wiring that are its own: the services for the
 * interactor and the neighbouring assemblies for the presenter. The general assembly work is left
 * to the base template, which takes the types to build as arguments and these lists through
 * overrides.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Assembly/QVProfileContentModuleAssembly.h"

#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Router/QVProfileContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"

QVProfileContentModuleAssembly::QVProfileContentModuleAssembly()
    : QVFeedContentModuleAssembly("ProfileContent", kRestorationId) {}

// Defaulted here, where the includes have made the page's types complete; the header only declares
// them.
QVProfileContentModuleAssembly::~QVProfileContentModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory>
QVProfileContentModuleAssembly::factoryProfileContentModule() {
    return storyboardModule();
}

void QVProfileContentModuleAssembly::declareCollaborators() {
    // Names the two assemblies that presenterProperties() hands to the presenter, so a new one
    // belongs in both places.
    collaborator(peopleAssembly);
    collaborator(tagCloudAssembly);
}

QVProfileContentModuleAssembly::PropertyList<QVProfileContentInteractor>
QVProfileContentModuleAssembly::interactorProperties() {
    // Each entry pairs a property's name with a function that sets it. The services are fetched
    // when the function runs, not when the list is built; the functions capture this, so the
    // assembly must still exist then.
    return {{"usersService",
             [this](auto& interactor) { interactor.usersService = services->usersService(); }},
            {"chatService",
             [this](auto& interactor) { interactor.chatService = services->chatService(); }},
            {"genericStorageService", [this](auto& interactor) {
                 interactor.genericStorageService = services->genericStorageService();
             }}};
}

QVProfileContentModuleAssembly::PropertyList<QVProfileContentPresenter>
QVProfileContentModuleAssembly::presenterProperties() {
    // Copies the assembly pointers as they stand when the functions run, so both fields must be
    // set by that time.
    return {
        {"peopleAssembly", [this](auto& presenter) { presenter.peopleAssembly = peopleAssembly; }},
        {"tagCloudAssembly",
         [this](auto& presenter) { presenter.tagCloudAssembly = tagCloudAssembly; }}};
}
