/*
 * Declares the object graph of the search details module, with one accessor for each part. The
 * accessors call one another while the graph is being wired, and the services supply what the
 * module does not build itself. A new part needs an accessor here, its definition, and an entry in
 * declare.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVSearchDetailsCellItemsFactory;
class QVSearchDetailsDataDisplayManager;
class QVSearchDetailsInteractor;
class QVSearchDetailsPresenter;
class QVSearchDetailsRouter;
class QVSearchDetailsSectionItemsFactory;
class QVSearchDetailsState;
class QVSearchDetailsViewController;
class QVServices;

// Builds the show-all screen of a result block around the scene the storyboard makes.
class QVSearchDetailsAssembly final : public QVScreenAssembly {
public:
    // Has to be set before the interactor is wired, because that closure dereferences it to get
    // the storage service.
    std::shared_ptr<QVServices> services;

    std::shared_ptr<QVSearchDetailsViewController> viewSearchDetailsModule();
    std::shared_ptr<QVSearchDetailsInteractor> interactorSearchDetailsModule();
    std::shared_ptr<QVSearchDetailsPresenter> presenterSearchDetailsModule();
    std::shared_ptr<QVSearchDetailsRouter> routerSearchDetailsModule();
    std::shared_ptr<QVSearchDetailsDataDisplayManager> dataDisplayManagerSearchDetailsModule();
    std::shared_ptr<QVSearchDetailsSectionItemsFactory> sectionItemsFactorySearchDetailsModule();
    std::shared_ptr<QVSearchDetailsCellItemsFactory> cellItemsFactorySearchDetailsModule();
    std::shared_ptr<QVSearchDetailsState> searchDetailsState();

protected:
    void declare() override;
};
