/*
 * Declares how the search screen is put together: a factory method for each part of the module,
 * next to the services and the three submodule assemblies that can go into it. The parts come back
 * as shared pointers to types that are only forward-declared here, so code that uses a part has to
 * include that part's own header. The declare() hook is overridden from the base screen assembly.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVSearchAutocompleteAssembly;
class QVSearchLastSearchesAssembly;
class QVSearchMainDataDisplayManager;
class QVSearchMainInteractor;
class QVSearchMainPresenter;
class QVSearchMainRouter;
class QVSearchMainViewController;
class QVSearchOtherAssembly;
class QVSearchState;
class QVSearchTerm;
class QVServices;

// Builds the search screen around the scene the storyboard makes, with its three sections'
// modules. Every opening makes a new module.
class QVSearchMainAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVSearchLastSearchesAssembly> lastSearchesAssembly;
    std::shared_ptr<QVSearchOtherAssembly> searchOtherAssembly;
    std::shared_ptr<QVSearchAutocompleteAssembly> searchAutocompleteAssembly;

    std::shared_ptr<QVSearchMainViewController> viewSearchMainModule();
    std::shared_ptr<QVSearchMainInteractor> interactorSearchMainModule();
    std::shared_ptr<QVSearchMainPresenter> presenterSearchMainModule();
    std::shared_ptr<QVSearchMainRouter> routerSearchMainModule();
    std::shared_ptr<QVSearchMainDataDisplayManager> dataDisplayManagerSearchMainModule();
    std::shared_ptr<QVSearchState> searchState();
    std::shared_ptr<QVSearchTerm> searchTerm();

protected:
    void declare() override;
};
