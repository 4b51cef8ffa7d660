/*
 * Declares one accessor for each part of the picker and the hook that registers them. The
 * accessors call one another to link the parts, so asking for one can bring in the others.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVChatsUsersCellItemsFactory;
class QVChatsUsersDataDisplayManager;
class QVChatsUsersInteractor;
class QVChatsUsersPresenter;
class QVChatsUsersRouter;
class QVChatsUsersState;
class QVChatsUsersViewController;
class QVServices;

// Builds one chat users picker around the screen the storyboard makes.
class QVChatsUsersAssembly final : public QVScreenAssembly {
public:
    // Source of the chat storage that the interactor receives.
    std::shared_ptr<QVServices> services;

    std::shared_ptr<QVChatsUsersViewController> viewChatsUsersModule();
    std::shared_ptr<QVChatsUsersInteractor> interactorChatsUsersModule();
    std::shared_ptr<QVChatsUsersPresenter> presenterChatsUsersModule();
    std::shared_ptr<QVChatsUsersRouter> routerChatsUsersModule();
    std::shared_ptr<QVChatsUsersDataDisplayManager> dataDisplayManagerChatsUsersModule();
    std::shared_ptr<QVChatsUsersCellItemsFactory> cellItemsFactoryChatsUsersModule();
    // Holds the picks, the configured IDs and the search text for the presenter.
    std::shared_ptr<QVChatsUsersState> chatsUsersState();

protected:
    void declare() override;
};
