/*
 * Declares the assembly of the syndicate page as a set of type arguments and a few overrides on
 * the shared feed content assembly. The template argument list names the page's controller,
 * interactor, presenter, router, display manager and factories, and the second base exposes the
 * finished module to the code that creates pages. Most types are merely forward-declared, which
 * keeps their headers out of this one.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVSyndicateContentAssembly.h"

#include <memory>

class QVDocumentsAssembly;
class QVInfoAssembly;
class QVPeopleAssembly;
class QVSyndicateContentCellItemsFactory;
class QVSyndicateContentDataDisplayManager;
class QVSyndicateContentInteractor;
class QVSyndicateContentInteractorOutput;
class QVSyndicateContentPresenter;
class QVSyndicateContentRouter;
class QVSyndicateContentSectionItemsFactory;
class QVSyndicateContentViewController;
class QVSyndicateContentViewOutput;

// Builds the syndicate page around the scene "Main" makes for it; its sections come from the
// information, documents and people section modules.
class QVSyndicateContentModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVSyndicateContentViewController, QVSyndicateContentViewOutput,
          QVSyndicateContentInteractor, QVSyndicateContentInteractorOutput,
          QVSyndicateContentPresenter, QVSyndicateContentRouter,
          QVSyndicateContentDataDisplayManager, QVSyndicateContentSectionItemsFactory,
          QVSyndicateContentCellItemsFactory>,
      public QVSyndicateContentAssembly {
public:
    // Handed to the base constructor; it must match the identifier of the scene.
    static constexpr const char* kRestorationId = "QVSyndicateContentViewController";

    // The section assemblies are shared pointers declared as collaborators and then passed to the
    // presenter.
    std::shared_ptr<QVDocumentsAssembly> documentsAssembly;
    // Both the leads and the followers.
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVInfoAssembly> infoAssembly;

    QVSyndicateContentModuleAssembly();
    ~QVSyndicateContentModuleAssembly() override;

    // Returns the base's storyboard module as a factory for the page.
    std::shared_ptr<platform::ModuleFactory> factorySyndicateContentModule() override;

protected:
    void declareCollaborators() override;
    // Extra properties for the interactor, each a name paired with a lambda that sets it;
    // presenterProperties follows the same pattern.
    PropertyList<QVSyndicateContentInteractor> interactorProperties() override;
    PropertyList<QVSyndicateContentPresenter> presenterProperties() override;
};
