/*
 * Turns each chosen row into one setting change followed by closing the screen. The feed rows
 * switch the test mode on or off, and the version rows share reportVersion.
 */
#include "Classes/Presentation/Modules/DebugOptions/Presenter/QVDebugOptionsPresenter.h"

#include "Classes/Presentation/Modules/DebugOptions/Interactor/QVDebugOptionsInteractorInput.h"
#include "Classes/Presentation/Modules/DebugOptions/Router/QVDebugOptionsRouterInput.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewInput.h"

void QVDebugOptionsPresenter::didTriggerViewReadyEvent() {
    if (auto screen = view.lock()) screen->setupInitialState();
}

void QVDebugOptionsPresenter::didSelectTestFeedData() {
    // The setting is applied before closing, so it is already in force when the screen goes away.
    interactor->setFeedDataTestMode(true);
    router->closeModule();
}

void QVDebugOptionsPresenter::didSelectLiveFeedData() {
    interactor->setFeedDataTestMode(false);
    router->closeModule();
}

void QVDebugOptionsPresenter::didSelectActualVersion() {
    // An empty optional, unlike an empty string, means that no replacement version is set.
    reportVersion(std::nullopt);
}

void QVDebugOptionsPresenter::didSelectVersionUpdateRequired() {
    reportVersion(kVersionUpdateRequired);
}

void QVDebugOptionsPresenter::didSelectVersionUpdateAvailable() {
    reportVersion(kVersionUpdateAvailable);
}

// Takes the version as given, without checking its form.
void QVDebugOptionsPresenter::reportVersion(const std::optional<std::string>& version) {
    interactor->setAppVersion(version);
    router->closeModule();
}
