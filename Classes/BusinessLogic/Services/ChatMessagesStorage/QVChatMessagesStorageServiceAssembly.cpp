/*
 * Wires the message storage of a chat: the service, its state and the state's two pagings. The
 * service takes its listeners, senders, cache and counters from the services assembly, while the
 * state and pagings are defined here. Resolving the service resolves the state, which in turn
 * resolves the pagings.
 */
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"

#include "Classes/BusinessLogic/Models/Paging/QVChatHistoryPaging.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceState.h"

namespace {

// Goes into each paging built here; the storage service carries the limit over from page to page.
constexpr uint64_t kChatHistoryPageLimit = 50;

} // namespace

void QVChatMessagesStorageServiceAssembly::declare() {
    // The setters below reach through servicesAssembly, so it has to be filled in before a service
    // is resolved.
    collaborator(servicesAssembly);
    // Names the three methods of this assembly that define objects; one added later belongs in
    // this list too.
    accessors(&QVChatMessagesStorageServiceAssembly::chatMessagesStorageService,
              &QVChatMessagesStorageServiceAssembly::stateMessagesStorageService,
              &QVChatMessagesStorageServiceAssembly::chatHistoryPaging);
}

std::shared_ptr<QVChatMessagesStorageService>
QVChatMessagesStorageServiceAssembly::chatMessagesStorageService() {
    // Each pair names a property and the setter that fills it. The setters capture this assembly,
    // so it must be alive when they run.
    return define<QVChatMessagesStorageServiceImplementation>(
        "chatMessagesStorageService",
        {{"state", [this](auto& s) { s.state = stateMessagesStorageService(); }},
         {"chatListenerService",
          [this](auto& s) { s.chatListenerService = servicesAssembly->chatListener(); }},
         {"presenceListenerService",
          [this](auto& s) { s.presenceListenerService = servicesAssembly->presenceListener(); }},
         {"chatService", [this](auto& s) { s.chatService = servicesAssembly->chatService(); }},
         {"cacheService", [this](auto& s) { s.cacheService = servicesAssembly->cacheService(); }},
         {"chatMessagesSenderService",
          [this](auto& s) {
              s.chatMessagesSenderService = servicesAssembly->chatMessagesSender();
          }},
         {"chatEventsSenderService",
          [this](auto& s) { s.chatEventsSenderService = servicesAssembly->chatEventsSender(); }},
         {"messengerConfigurationStorage",
          [this](auto& s) {
              s.messengerConfigurationStorage = servicesAssembly->messengerConfigurationStorage();
          }},
         {"notificationsCounter",
          [this](auto& s) { s.notificationsCounter = servicesAssembly->notificationsCounter(); }},
         {"sessionStorage",
          [this](auto& s) { s.sessionStorage = servicesAssembly->sessionStorage(); }}});
}

std::shared_ptr<QVChatMessagesStorageServiceState>
QVChatMessagesStorageServiceAssembly::stateMessagesStorageService() {
    // The two setters ask for a paging separately, one for each direction, so moving the backward
    // cursor leaves the forward one where it was.
    return define<QVChatMessagesStorageServiceState>(
        "stateMessagesStorageService",
        {{"backwardPaging", [this](auto& s) { s.backwardPaging = chatHistoryPaging(); }},
         {"forwardPaging", [this](auto& s) { s.forwardPaging = chatHistoryPaging(); }}});
}

std::shared_ptr<QVChatHistoryPaging> QVChatMessagesStorageServiceAssembly::chatHistoryPaging() {
    // Only the limit is set. The page id is left alone, and a paging without one stands for the
    // newest page.
    return define<QVChatHistoryPaging>(
        "chatHistoryPaging",
        {{"limit", [](auto& paging) { paging.limit = kChatHistoryPageLimit; }}});
}
