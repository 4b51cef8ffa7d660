/*
 * Declares the container whose factory methods hand out the parts of the screen as shared
 * pointers, with the classes only forward declared so that users of the header need not include
 * them. The two public collaborators are not set by this class but are read when the parts are
 * wired, so they have to be filled first.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVChatsCellItemsFactory;
class QVChatsContactsInteractor;
class QVChatsContactsPresenter;
class QVChatsContactsRouter;
class QVChatsContactsState;
class QVChatsContactsViewController;
class QVChatsDataDisplayManager;
class QVChatsState;
class QVContactsCellItemsFactory;
class QVContactsDataDisplayManager;
class QVContactsState;
class QVServices;

// Builds one contacts tab module (the tab, or a "Share with" screen) around the screen the
// storyboard makes.
class QVChatsContactsAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVChatsContactsViewController> viewChatsContactsModule();
    std::shared_ptr<QVChatsContactsInteractor> interactorChatsContactsModule();
    std::shared_ptr<QVChatsContactsPresenter> presenterChatsContactsModule();
    std::shared_ptr<QVChatsContactsRouter> routerChatsContactsModule();
    std::shared_ptr<QVChatsDataDisplayManager> chatsDataDisplayManagerChatsContactsModule();
    // Returns the same type as the method above, but under a definition name of its own.
    std::shared_ptr<QVChatsDataDisplayManager> chatsUsersDataDisplayManagerChatsContactsModule();
    std::shared_ptr<QVContactsDataDisplayManager> contactsDataDisplayManagerChatsContactsModule();
    std::shared_ptr<QVChatsCellItemsFactory> chatsCellItemsFactoryChatsContactsModule();
    std::shared_ptr<QVContactsCellItemsFactory> contactsCellItemsFactoryChatsContactsModule();
    std::shared_ptr<QVChatsContactsState> chatsContactsState();
    std::shared_ptr<QVChatsState> chatsState();
    std::shared_ptr<QVContactsState> contactsState();

protected:
    // Has to name each factory method above, as it does for the present twelve.
    void declare() override;
};
