#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVChatHistoryPaging;
class QVChatMessagesStorageService;
class QVChatMessagesStorageServiceState;
class QVServicesAssembly;

// Builds the message storage of one chat on the registry's shared services, each with a state and
// a history paging of its own.
class QVChatMessagesStorageServiceAssembly final : public platform::Assembly,
                                                   public platform::InitialAssembly {
public:
    std::shared_ptr<QVServicesAssembly> servicesAssembly;

    std::shared_ptr<QVChatMessagesStorageService> chatMessagesStorageService();
    std::shared_ptr<QVChatMessagesStorageServiceState> stateMessagesStorageService();
    // 50 entries a page; one paging per resolution.
    std::shared_ptr<QVChatHistoryPaging> chatHistoryPaging();

protected:
    void declare() override;
};
