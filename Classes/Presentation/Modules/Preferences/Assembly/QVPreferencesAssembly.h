/*
 * Declares one accessor for each object of the module, so that any of them can ask for another
 * while it is being wired. The two collaborators are public fields and must be set before the
 * injections run, as these call through them.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVPreferencesCellItemsFactory;
class QVPreferencesDataDisplayManager;
class QVPreferencesInteractor;
class QVPreferencesPickerComponentsFactory;
class QVPreferencesPresenter;
class QVPreferencesRouter;
class QVPreferencesSectionItemsFactory;
class QVPreferencesViewController;
class QVServices;

// Wires the preferences around the view controller its scene makes.
class QVPreferencesAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVPreferencesViewController> viewPreferencesModule();
    std::shared_ptr<QVPreferencesInteractor> interactorPreferencesModule();
    std::shared_ptr<QVPreferencesPresenter> presenterPreferencesModule();
    std::shared_ptr<QVPreferencesRouter> routerPreferencesModule();
    std::shared_ptr<QVPreferencesDataDisplayManager> dataDisplayManagerPreferencesModule();
    std::shared_ptr<QVPreferencesPickerComponentsFactory>
    pickerComponentsFactoryPreferencesModule();
    std::shared_ptr<QVPreferencesSectionItemsFactory> sectionItemsFactoryPreferencesModule();
    std::shared_ptr<QVPreferencesCellItemsFactory> cellItemsFactoryPreferencesModule();

protected:
    // Tells the base class of the two collaborators and the eight accessors, so it changes
    // whenever either set does.
    void declare() override;
};
