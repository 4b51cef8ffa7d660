/*
 * Declares the assembly that creates and connects the objects of the notifications screen. One
 * accessor exists for each object, and the accessors call each other while filling in
 * dependencies. Objects from outside the screen are reached through the collaborators held as
 * fields.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVNotificationsCellItemsFactory;
class QVNotificationsDataDisplayManager;
class QVNotificationsInteractor;
class QVNotificationsPresenter;
class QVNotificationsRouter;
class QVNotificationsSectionItemsFactory;
class QVNotificationsState;
class QVNotificationsViewController;
class QVPageModulesFactoryAssembly;
class QVServices;

// Builds the notifications tab around the screen the tab bar's storyboard makes.
class QVNotificationsAssembly final : public QVScreenAssembly {
public:
    // Collaborators that supply the storage service, the analytics input and the page factory;
    // `declare` registers them.
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    // Entry point for the screen: following its injections reaches the rest of the graph.
    std::shared_ptr<QVNotificationsViewController> viewNotificationsModule();
    std::shared_ptr<QVNotificationsInteractor> interactorNotificationsModule();
    std::shared_ptr<QVNotificationsPresenter> presenterNotificationsModule();
    std::shared_ptr<QVNotificationsRouter> routerNotificationsModule();
    std::shared_ptr<QVNotificationsDataDisplayManager> dataDisplayManagerNotificationsModule();
    std::shared_ptr<QVNotificationsSectionItemsFactory> sectionItemsFactoryNotificationsModule();
    std::shared_ptr<QVNotificationsCellItemsFactory> cellItemsFactoryNotificationsModule();
    std::shared_ptr<QVNotificationsState> notificationsState();

protected:
    // Registers the collaborators and accessors; a new accessor has to be added there too.
    void declare() override;
};
