/*
 * Supplies the syndicate page's own parts to the shared feed content assembly, which is given the
 * scene's names and does the common wiring. The overrides add what this page needs beyond that:
 * the neighbouring assemblies, two services for the interactor and the section assemblies for the
 * presenter. The property lists hold lambdas that read the assembly's fields when they run, not
 * when the list is built.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Assembly/QVSyndicateContentModuleAssembly.h"

#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"

// Passes the base the module's name and the restoration identifier of its scene.
QVSyndicateContentModuleAssembly::QVSyndicateContentModuleAssembly()
    : QVFeedContentModuleAssembly("SyndicateContent", kRestorationId) {}

// Defined here because the header merely forward-declares the page's types, while this file
// includes their full definitions.
QVSyndicateContentModuleAssembly::~QVSyndicateContentModuleAssembly() = default;

std::shared_ptr<platform::ModuleFactory>
QVSyndicateContentModuleAssembly::factorySyndicateContentModule() {
    return storyboardModule();
}

// Covers the same three assemblies that presenterProperties hands on; a new section module needs
// an entry in both places.
void QVSyndicateContentModuleAssembly::declareCollaborators() {
    collaborator(documentsAssembly);
    collaborator(peopleAssembly);
    collaborator(infoAssembly);
}

QVSyndicateContentModuleAssembly::PropertyList<QVSyndicateContentInteractor>
QVSyndicateContentModuleAssembly::interactorProperties() {
    // The lambdas capture this, so the assembly must still exist when they run.
    return {
        {"syndicateService",
         [this](auto& interactor) { interactor.syndicateService = services->syndicateService(); }},
        {"genericStorageService", [this](auto& interactor) {
             interactor.genericStorageService = services->genericStorageService();
         }}};
}

QVSyndicateContentModuleAssembly::PropertyList<QVSyndicateContentPresenter>
QVSyndicateContentModuleAssembly::presenterProperties() {
    // Leads and followers are separate presenter properties, but both receive the same people
    // assembly.
    return {
        {"documentsAssembly",
         [this](auto& presenter) { presenter.documentsAssembly = documentsAssembly; }},
        {"leadsAssembly", [this](auto& presenter) { presenter.leadsAssembly = peopleAssembly; }},
        {"followersAssembly",
         [this](auto& presenter) { presenter.followersAssembly = peopleAssembly; }},
        {"infoAssembly", [this](auto& presenter) { presenter.infoAssembly = infoAssembly; }}};
}
