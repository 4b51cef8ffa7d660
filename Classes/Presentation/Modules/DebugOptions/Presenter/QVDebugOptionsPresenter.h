/*
 * Declares the presenter that links the debug options view to the interactor and router. The
 * interactor and router must be set before a row is chosen, as they are used without a null check,
 * whereas a missing view is tolerated.
 */
#pragma once

#include "Classes/Presentation/Modules/DebugOptions/Presenter/QVDebugOptionsModuleInput.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVDebugOptionsInteractorInput;
class QVDebugOptionsRouterInput;
class QVDebugOptionsViewInput;

// Applies the chosen row and closes the screen at once. Main thread only.
class QVDebugOptionsPresenter final : public QVDebugOptionsModuleInput,
                                      public QVDebugOptionsViewOutput {
public:
    // Version texts handed to setAppVersion unchanged; the row for the actual version sends no
    // text at all.
    static constexpr const char* kVersionUpdateRequired = "0.3";
    static constexpr const char* kVersionUpdateAvailable = "0.8";

    // Weak, so the presenter does not keep the screen alive after it closes.
    std::weak_ptr<QVDebugOptionsViewInput> view;
    std::shared_ptr<QVDebugOptionsInteractorInput> interactor;
    std::shared_ptr<QVDebugOptionsRouterInput> router;

    void configureModule() override {}
    void didTriggerViewReadyEvent() override;
    void didSelectTestFeedData() override;
    void didSelectLiveFeedData() override;
    void didSelectActualVersion() override;
    void didSelectVersionUpdateRequired() override;
    void didSelectVersionUpdateAvailable() override;

private:
    void reportVersion(const std::optional<std::string>& version);
};
