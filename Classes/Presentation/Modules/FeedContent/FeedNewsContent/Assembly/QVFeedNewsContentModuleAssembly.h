/*
 * Declares the assembly of the news page by giving the page's nine classes to the shared feed
 * content template. Callers use it as a QVFeedNewsContentAssembly and get a module factory from
 * it, not a finished page.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"

#include <memory>

class QVDataValidators;
class QVFeedNewsContentCellItemsFactory;
class QVFeedNewsContentDataDisplayManager;
class QVFeedNewsContentInteractor;
class QVFeedNewsContentInteractorOutput;
class QVFeedNewsContentPresenter;
class QVFeedNewsContentRouter;
class QVFeedNewsContentSectionItemsFactory;
class QVFeedNewsContentViewController;
class QVFeedNewsContentViewOutput;

// Builds the news page around the scene "Main" makes for it; every module is new.
class QVFeedNewsContentModuleAssembly final
    : public QVFeedContentModuleAssembly<
          QVFeedNewsContentViewController, QVFeedNewsContentViewOutput, QVFeedNewsContentInteractor,
          QVFeedNewsContentInteractorOutput, QVFeedNewsContentPresenter, QVFeedNewsContentRouter,
          QVFeedNewsContentDataDisplayManager, QVFeedNewsContentSectionItemsFactory,
          QVFeedNewsContentCellItemsFactory>,
      public QVFeedNewsContentAssembly {
public:
    // Spelled like the view controller's class but held as plain text, so renaming the class does
    // not change it.
    static constexpr const char* kRestorationId = "QVFeedNewsContentViewController";

    // Source of the YouTube link validator that interactorProperties() gives to the interactor; it
    // is dereferenced there without a null test.
    std::shared_ptr<QVDataValidators> validators;

    QVFeedNewsContentModuleAssembly();
    ~QVFeedNewsContentModuleAssembly() override;

    std::shared_ptr<platform::ModuleFactory> factoryFeedNewsContentModule() override;

protected:
    void declareCollaborators() override;
    PropertyList<QVFeedNewsContentInteractor> interactorProperties() override;
};
