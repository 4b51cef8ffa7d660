/*
 * Describes how the application delegate and its helpers are wired together. Each accessor hands
 * `define` a key and a list of named injections, and each injection fills one field of the new
 * object. The delegate's injections call the other two accessors, while the rest of the
 * collaborators come from the service registry.
 */
#include "Classes/BusinessLogic/QVAppDelegateAssembly.h"

#include "Classes/BusinessLogic/QVApplicationConfigurator.h"
#include "Classes/BusinessLogic/QVApplicationURLHandler.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/QVAppDelegate.h"

void QVAppDelegateAssembly::declare() {
    // Every service injection below goes through `services_`, so it must be set before any of them
    // runs.
    collaborator(services_);
    // An accessor added to this class belongs in this list as well.
    accessors(&QVAppDelegateAssembly::appDelegate, &QVAppDelegateAssembly::applicationConfigurator,
              &QVAppDelegateAssembly::applicationURLHandler);
}

// The injections capture `this`, so the assembly must still be alive when they run.
std::shared_ptr<QVAppDelegate> QVAppDelegateAssembly::appDelegate() {
    return define<QVAppDelegate>(
        "appDelegate",
        {{"applicationConfigurator",
          [this](auto& d) { d.applicationConfigurator = applicationConfigurator(); }},
         {"applicationURLHandler",
          [this](auto& d) { d.applicationURLHandler = applicationURLHandler(); }},
         {"applicationStateListener", [this](auto& d) {
              // The configurator takes its listener from the same registry accessor.
              d.applicationStateListener = services_->applicationStateListener();
          }}});
}

std::shared_ptr<QVApplicationConfigurator> QVAppDelegateAssembly::applicationConfigurator() {
    return define<QVApplicationConfigurator>(
        "applicationConfigurator",
        {{"linkService", [this](auto& c) { c.linkService = services_->linkServiceSingleton(); }},
         {"applicationStateListener",
          [this](auto& c) { c.applicationStateListener = services_->applicationStateListener(); }},
         {"pushNotificationsService",
          [this](auto& c) { c.pushNotificationsService = services_->pushNotificationsService(); }},
         {"bookmarkPushActionHandler",
          [this](auto& c) {
              c.bookmarkPushActionHandler = services_->bookmarkPushActionHandler();
          }},
         {"discussPushActionHandler",
          [this](auto& c) { c.discussPushActionHandler = services_->discussPushActionHandler(); }},
         {"sessionStorage", [this](auto& c) { c.sessionStorage = services_->sessionStorage(); }}});
}

// Takes the link service from the same registry accessor as the configurator, which passes it the
// launch URL.
std::shared_ptr<QVApplicationURLHandler> QVAppDelegateAssembly::applicationURLHandler() {
    return define<QVApplicationURLHandler>(
        "applicationURLHandler",
        {{"linkService", [this](auto& h) { h.linkService = services_->linkServiceSingleton(); }}});
}
