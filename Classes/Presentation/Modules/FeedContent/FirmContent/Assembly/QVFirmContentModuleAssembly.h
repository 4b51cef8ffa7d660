/*
 * Declares the assembly that puts the firm page together. The base template receives the concrete
 * type for each role of the module, and this class adds the firm-specific dependencies through
 * three overrides. Callers can get the module through the QVFirmContentAssembly interface without
 * knowing these types.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"

#include <memory>

// Names are enough for the template arguments and the pointers below; the headers are included
// where the assembly is implemented.
class QVFirmContentCellItemsFactory;
class QVFirmContentDataDisplayManager;
class QVFirmContentInteractor;
class QVFirmContentInteractorOutput;
class QVFirmContentPresenter;
class QVFirmContentRouter;
class QVFirmContentSectionItemsFactory;
class QVFirmContentViewController;
class QVFirmContentViewOutput;
class QVJobsSearchAndHiresAssembly;
class QVPeopleAssembly;
class QVTagCloudAssembly;

// Builds the firm page around the scene "Main" makes for it; every module is new.
class QVFirmContentModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVFirmContentViewController, QVFirmContentViewOutput, QVFirmContentInteractor,
          QVFirmContentInteractorOutput, QVFirmContentPresenter, QVFirmContentRouter,
          QVFirmContentDataDisplayManager, QVFirmContentSectionItemsFactory,
          QVFirmContentCellItemsFactory>,
      public QVFirmContentAssembly {
public:
    // The constructor passes this to the base assembly as the identifier that goes with the module
    // name.
    static constexpr const char* kRestorationId = "QVFirmContentViewController";

    // The neighbouring assemblies, named in declareCollaborators() and copied to the presenter by
    // presenterProperties().
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;
    std::shared_ptr<QVJobsSearchAndHiresAssembly> jobsAssembly;

    QVFirmContentModuleAssembly();
    ~QVFirmContentModuleAssembly() override;

    std::shared_ptr<platform::ModuleFactory> factoryFirmContentModule() override;

protected:
    void declareCollaborators() override;
    PropertyList<QVFirmContentInteractor> interactorProperties() override;
    PropertyList<QVFirmContentPresenter> presenterProperties() override;
};
