/*
 * Declares the assembly for the job page by giving the shared feed content assembly the page's own
 * classes as template arguments. Callers reach it through QVJobContentAssembly and get a module
 * factory, so they don't depend on those classes.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVJobContentAssembly.h"

#include <memory>

// Forward declarations are enough to name the template arguments here; the source file includes
// the full definitions.
class QVJobContentCellItemsFactory;
class QVJobContentDataDisplayManager;
class QVJobContentInteractor;
class QVJobContentInteractorOutput;
class QVJobContentPresenter;
class QVJobContentRouter;
class QVJobContentSectionItemsFactory;
class QVJobContentViewController;
class QVJobContentViewOutput;

// Builds the job and search-and-hire page around the scene "Main" makes for it; every module is
// new.
class QVJobContentModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVJobContentViewController, QVJobContentViewOutput, QVJobContentInteractor,
          QVJobContentInteractorOutput, QVJobContentPresenter, QVJobContentRouter,
          QVJobContentDataDisplayManager, QVJobContentSectionItemsFactory,
          QVJobContentCellItemsFactory>,
      public QVJobContentAssembly {
public:
    // Passed to the base constructor together with the module name.
    static constexpr const char* kRestorationId = "QVJobContentViewController";

    QVJobContentModuleAssembly();
    ~QVJobContentModuleAssembly() override;

    std::shared_ptr<platform::ModuleFactory> factoryJobContentModule() override;

protected:
    // Adds the job and search-and-hire services, both of which the interactor requires for its
    // calls.
    PropertyList<QVJobContentInteractor> interactorProperties() override;
};
