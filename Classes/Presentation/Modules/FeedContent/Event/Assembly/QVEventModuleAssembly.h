/*
 * Ties the event page's classes to the shared content-page template, which takes them as template
 * arguments. The assembly itself adds only the restoration id, the public entry point and the
 * interactor's extra property.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVEventAssembly.h"

#include <memory>

// Naming the classes is enough for the template arguments, so users of this header do not pull in
// the page's own headers.
class QVEventCellItemsFactory;
class QVEventDataDisplayManager;
class QVEventInteractor;
class QVEventInteractorOutput;
class QVEventPresenter;
class QVEventRouter;
class QVEventSectionItemsFactory;
class QVEventViewController;
class QVEventViewOutput;

// Builds the event page around the scene "Main" makes for it; every module is new.
class QVEventModuleAssembly final
    : public QVFeedContentModuleAssembly<QVEventViewController, QVEventViewOutput,
                                         QVEventInteractor, QVEventInteractorOutput,
                                         QVEventPresenter, QVEventRouter, QVEventDataDisplayManager,
                                         QVEventSectionItemsFactory, QVEventCellItemsFactory>,
      public QVEventAssembly {
public:
    static constexpr const char* kRestorationId = "QVEventViewController";

    QVEventModuleAssembly();
    ~QVEventModuleAssembly() override;

    // Hands out the base's storyboard module through the QVEventAssembly interface.
    std::shared_ptr<platform::ModuleFactory> factoryEventModule() override;

protected:
    PropertyList<QVEventInteractor> interactorProperties() override;
};
