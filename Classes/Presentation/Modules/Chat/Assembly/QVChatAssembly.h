/*
 * Declares the accessors of the conversation module, each returning a part as a shared pointer.
 * Forward declarations are enough here, because only the source file touches the parts themselves.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVChatCellItemsFactory;
class QVChatContentViewFactory;
class QVChatDataDisplayManager;
class QVChatInteractor;
class QVChatPresenter;
class QVChatRouter;
class QVChatSectionItemsFactory;
class QVChatState;
class QVChatViewController;
class QVServices;

// Builds a conversation screen around the scene "Chat" of the storyboard "Chats"; one presenter
// per opened screen.
class QVChatAssembly final : public QVScreenAssembly {
public:
    // Source of the interactor's services, named as a collaborator in declare(). It must be set
    // before the interactor is built, which dereferences it unchecked.
    std::shared_ptr<QVServices> services;

    std::shared_ptr<QVChatViewController> viewChatModule();
    std::shared_ptr<QVChatInteractor> interactorChatModule();
    std::shared_ptr<QVChatPresenter> presenterChatModule();
    std::shared_ptr<QVChatRouter> routerChatModule();
    std::shared_ptr<QVChatDataDisplayManager> dataDisplayManagerChatModule();
    std::shared_ptr<QVChatSectionItemsFactory> sectionItemsFactoryChatModule();
    std::shared_ptr<QVChatCellItemsFactory> cellItemsFactoryChatModule();
    std::shared_ptr<QVChatContentViewFactory> contentViewFactoryChatModule();
    std::shared_ptr<QVChatState> stateChatModule();

protected:
    void declare() override;
};
