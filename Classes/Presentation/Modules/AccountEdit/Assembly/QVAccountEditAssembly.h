/*
 * Declares one accessor for each object of the profile editor, from the view controller down to
 * the factories for the country picker. The accessors call each other in the implementation, so
 * asking for one can bring in the rest of the graph. declare() registers them along with services_
 * and routes_, which come from outside this assembly.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

// Forward declarations are enough because the accessors only return shared pointers; the full
// types are needed where the objects are built.
class QVAccountEditCellItemsFactory;
class QVAccountEditDataDisplayManager;
class QVAccountEditInteractor;
class QVAccountEditPresenter;
class QVAccountEditRouter;
class QVAccountEditSectionItemsFactory;
class QVAccountEditState;
class QVAccountEditViewController;
class QVCountryPickerCellItemsFactory;
class QVCountryPickerComponentsFactory;
class QVRoutes;
class QVServices;

// Wires the profile editor around the view controller its scene makes.
class QVAccountEditAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVAccountEditViewController> viewAccountEditModule();
    std::shared_ptr<QVAccountEditInteractor> interactorAccountEditModule();
    std::shared_ptr<QVAccountEditPresenter> presenterAccountEditModule();
    std::shared_ptr<QVAccountEditRouter> routerAccountEditModule();
    std::shared_ptr<QVAccountEditDataDisplayManager> dataDisplayManagerAccountEditModule();
    std::shared_ptr<QVAccountEditSectionItemsFactory> sectionItemsFactoryAccountEditModule();
    std::shared_ptr<QVAccountEditCellItemsFactory> cellItemsFactoryAccountEditModule();
    std::shared_ptr<QVAccountEditState> accountEditState();
    std::shared_ptr<QVCountryPickerComponentsFactory> pickerComponentsFactoryAccountEditModule();
    std::shared_ptr<QVCountryPickerCellItemsFactory> pickerCellItemsFactoryAccountEditModule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> services_;
    std::shared_ptr<QVRoutes> routes_;
};
