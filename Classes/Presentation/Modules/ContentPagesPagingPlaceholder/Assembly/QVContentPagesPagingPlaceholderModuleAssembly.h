/*
 * Declares the assembly that supplies the paging page to the page factories. Outside code needs
 * only factoryContentPagesPagingPlaceholderModule; the remaining builders are used by the
 * definitions themselves to reach each other.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"

#include <memory>

class QVAnalytics;
class QVContentPagesPagingPlaceholderInteractor;
class QVContentPagesPagingPlaceholderPresenter;
class QVContentPagesPagingPlaceholderRouter;
class QVContentPagesPagingPlaceholderViewController;
namespace platform {
class StoryboardModuleFactory;
}

// Builds the paging page around the scene "Main" makes for it; every module is new.
class QVContentPagesPagingPlaceholderModuleAssembly final
    : public QVScreenAssembly,
      public QVContentPagesPagingPlaceholderAssembly {
public:
    // Given to the storyboard factory as restorationId. It is plain text, so renaming the
    // controller class does not change it.
    static constexpr const char* kRestorationId = "QVContentPagesPagingPlaceholderViewController";

    // Registered as a collaborator in declare and read when the view's analyticsOutput is
    // injected, so it must be set by then.
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<platform::ModuleFactory> factoryContentPagesPagingPlaceholderModule() override;
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardModuleFactory();
    std::shared_ptr<QVContentPagesPagingPlaceholderViewController> viewPagingPlaceholderModule();
    std::shared_ptr<QVContentPagesPagingPlaceholderPresenter> presenterPagingPlaceholderModule();
    std::shared_ptr<QVContentPagesPagingPlaceholderInteractor> interactorPagingPlaceholderModule();
    std::shared_ptr<QVContentPagesPagingPlaceholderRouter> routerPagingPlaceholderModule();

protected:
    void declare() override;
};
