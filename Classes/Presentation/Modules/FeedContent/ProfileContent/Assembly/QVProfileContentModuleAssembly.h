/*
 * Declares the profile page's assembly: the template arguments name the classes that make up the
 * module, and the overrides add what this page needs beyond the common wiring. Callers use it
 * through QVProfileContentAssembly and get a module factory back.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVProfileContentAssembly.h"

#include <memory>

// Declarations are enough here, because the header uses these types only as template arguments and
// behind pointers.
class QVPeopleAssembly;
class QVProfileContentCellItemsFactory;
class QVProfileContentDataDisplayManager;
class QVProfileContentInteractor;
class QVProfileContentInteractorOutput;
class QVProfileContentPresenter;
class QVProfileContentRouter;
class QVProfileContentSectionItemsFactory;
class QVProfileContentViewController;
class QVProfileContentViewOutput;
class QVTagCloudAssembly;

// Builds the profile page around the scene "Main" makes for it; every module is new.
class QVProfileContentModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVProfileContentViewController, QVProfileContentViewOutput, QVProfileContentInteractor,
          QVProfileContentInteractorOutput, QVProfileContentPresenter, QVProfileContentRouter,
          QVProfileContentDataDisplayManager, QVProfileContentSectionItemsFactory,
          QVProfileContentCellItemsFactory>,
      public QVProfileContentAssembly {
public:
    // Passed to the base constructor as the second argument, after the module's name.
    static constexpr const char* kRestorationId = "QVProfileContentViewController";

    // Both are assigned from outside and must be in place before a presenter is wired, as it
    // receives these very pointers.
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;

    QVProfileContentModuleAssembly();
    ~QVProfileContentModuleAssembly() override;

    std::shared_ptr<platform::ModuleFactory> factoryProfileContentModule() override;

protected:
    void declareCollaborators() override;
    PropertyList<QVProfileContentInteractor> interactorProperties() override;
    PropertyList<QVProfileContentPresenter> presenterProperties() override;
};
