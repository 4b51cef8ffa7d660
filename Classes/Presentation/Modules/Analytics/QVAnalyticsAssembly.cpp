/*
 * Defines the analytics interactor under a key and registers its accessor with the container,
 * handing it out as QVAnalyticsModuleInput.
 */
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"

#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"

std::shared_ptr<QVAnalyticsModuleInput> QVAnalyticsAssembly::analyticsModuleInput() {
    return define<QVAnalyticsInteractor>("analyticsModuleInput");
}

void QVAnalyticsAssembly::declare() {
    accessors(&QVAnalyticsAssembly::analyticsModuleInput);
}
