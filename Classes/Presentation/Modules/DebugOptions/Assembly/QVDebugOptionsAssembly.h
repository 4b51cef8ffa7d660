/*
 * Declares the builders for the debug options screen, one for each object in it. They call one
 * another to fill in links, with viewDebugOptionsModule giving the screen and the rest its
 * supporting parts.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVDebugOptionsCellItemsFactory;
class QVDebugOptionsDataDisplayManager;
class QVDebugOptionsInteractor;
class QVDebugOptionsPresenter;
class QVDebugOptionsRouter;
class QVDebugOptionsSectionItemsFactory;
class QVDebugOptionsViewController;
class QVServices;

// Wires the debug options screen the tab bar's segue "show_debug_options" opens; debug builds
// only.
class QVDebugOptionsAssembly final : public QVScreenAssembly {
public:
    // Returns the collaborator by reference without taking a share in it; copy the pointer to keep
    // it longer than this assembly.
    const std::shared_ptr<QVServices>& services() const { return services_; }

    std::shared_ptr<QVDebugOptionsViewController> viewDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsInteractor> interactorDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsPresenter> presenterDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsRouter> routerDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsDataDisplayManager> dataDisplayManagerDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsSectionItemsFactory> sectionItemsFactoryDebugOptionsModule();
    std::shared_ptr<QVDebugOptionsCellItemsFactory> cellItemsFactoryDebugOptionsModule();

protected:
    void declare() override;

private:
    // Registered with collaborator in declare and read when the interactor's dependencies are
    // injected, where a null pointer would be dereferenced.
    std::shared_ptr<QVServices> services_;
};
