/*
 * Declares one accessor per object of the phone number module, plus two for the country picker.
 * The accessors call one another while the graph is wired, and declare() registers them with the
 * container.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

// Forward declarations are enough because the accessors only name shared_ptr to these types; the
// full definitions are needed where define is called.
class QVAttachPhoneNumberDataDisplayManager;
class QVAttachPhoneNumberInteractor;
class QVAttachPhoneNumberPresenter;
class QVAttachPhoneNumberRouter;
class QVAttachPhoneNumberState;
class QVAttachPhoneNumberViewController;
class QVCountryPickerCellItemsFactory;
class QVCountryPickerComponentsFactory;
class QVServices;

// Wires the attach screen around the view controller its storyboard scene makes, on the
// registry's phone numbers and countries services.
class QVAttachPhoneNumberAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVAttachPhoneNumberViewController> viewAttachPhoneNumberModule();
    std::shared_ptr<QVAttachPhoneNumberInteractor> interactorAttachPhoneNumberModule();
    std::shared_ptr<QVAttachPhoneNumberPresenter> presenterAttachPhoneNumberModule();
    std::shared_ptr<QVAttachPhoneNumberRouter> routerAttachPhoneNumberModule();
    std::shared_ptr<QVAttachPhoneNumberDataDisplayManager>
    dataDisplayManagerAttachPhoneNumberModule();
    std::shared_ptr<QVAttachPhoneNumberState> stateAttachPhoneNumberModule();
    std::shared_ptr<QVCountryPickerComponentsFactory> countryPickerComponentsFactory();
    std::shared_ptr<QVCountryPickerCellItemsFactory> countryPickerCellItemsFactory();

protected:
    void declare() override;

private:
    // Source of the countries and phone numbers services; declare() registers it as a
    // collaborator, and wiring the interactor reads it.
    std::shared_ptr<QVServices> services_;
};
