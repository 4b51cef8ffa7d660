/*
 * Drives the tab bar's interactor and checks what it asks of its output. The push, chat and
 * discuss services are fakes, while links, session and persistent storage use the application's
 * own classes. A push given to the fake service passes through the interactor's handler, for links
 * also through the registered routes, and ends as a line in the recording output. Stored state is
 * cleared around each test: the permission flag before it, the session after it.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UserDefaults.h"
#include "tests/Classes/Presentation/Modules/TabBar/TabBarFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using nlohmann::json;
using tabbartest::pushFromPayload;

namespace {

// The last message has a known text, so a test can tell whether a push replaced it.
std::shared_ptr<QVChat> listedChat(const std::string& id) {
    auto chat = std::make_shared<QVChat>();
    chat->uniqueID = id;
    chat->displayName = "Listed " + id;
    chat->lastMessage = std::make_shared<QVChatMessage>();
    chat->lastMessage->text = "the list's last message";
    return chat;
}

class TabBarInteractorTest : public testing::Test {
protected:
    TabBarInteractorTest() {
        // The flag lives in the user defaults, which outlast the storage object; left over from
        // another test it would make the first permission check true.
        persistentStorage->userDefaults->removeObjectForKey(
            QVTabBarInteractor::kPushNotificationsPermissionsKey);
        // Set before any test signs in, and before the destructor resets the session.
        sessionStorage->keychainService = std::make_shared<QVKeychainServiceImplementation>();
        interactor->output = output;
        interactor->linkService = linkService;
        interactor->pushNotificationsService = pushService;
        interactor->chatStorageService = chatStorage;
        interactor->persistentStorage = persistentStorage;
        interactor->sessionStorage = sessionStorage;
        interactor->discussPushActionHandler = discussHandler;
    }
    // Ends a session that a test may have created, so none is left for the next one. The queue is
    // drained in the body because the members still exist there.
    ~TabBarInteractorTest() override {
        (void)sessionStorage->resetCurrentSession();
        qvtest::runMainQueueUntilEmpty();
    }

    std::shared_ptr<tabbartest::RecordingTabBarOutput> output =
        std::make_shared<tabbartest::RecordingTabBarOutput>();
    // The application's own service, so a pushed link is really matched against the routes the
    // interactor registers.
    std::shared_ptr<QVLinkServiceImplementation> linkService =
        std::make_shared<QVLinkServiceImplementation>();
    std::shared_ptr<tabbartest::FakePushService> pushService =
        std::make_shared<tabbartest::FakePushService>();
    std::shared_ptr<tabbartest::FakeChatStorage> chatStorage =
        std::make_shared<tabbartest::FakeChatStorage>();
    std::shared_ptr<QVPersistentStorageImplementation> persistentStorage =
        std::make_shared<QVPersistentStorageImplementation>();
    std::shared_ptr<QVSessionStorageImplementation> sessionStorage =
        std::make_shared<QVSessionStorageImplementation>();
    std::shared_ptr<tabbartest::FakeDiscussHandler> discussHandler =
        std::make_shared<tabbartest::FakeDiscussHandler>();
    std::shared_ptr<QVTabBarInteractor> interactor = std::make_shared<QVTabBarInteractor>();
};

TEST_F(TabBarInteractorTest, TappedPushesReachTheirTargets) {
    // Routes have to be in place before a link is pushed; otherwise the link cases below would
    // record no request.
    interactor->registerLinkHanders();
    qvtest::runMainQueueUntilEmpty();
    // The storage knows this chat but not "chat_new", and a push must open either one.
    chatStorage->list = {listedChat("chat_listed")};
    interactor->addPushNotificationsHandling();
    struct Case {
        std::string name;
        json payload;
        std::vector<std::string> requests;
    };
    const json message = {{"chat_id", "chat_listed"}, {"text", "from the push"}};
    // The cases fix the order of choice: the actionable flag wins over a chat id, an empty chat id
    // falls through to the links, and "deeplink" wins over "iosUri". With both links given,
    // NEWS/news_1 and EVENT/event_1, the one expected line is "news id news_1".
    for (const auto& c : std::vector<Case>{
             {"actionable with a chat",
              {{"aps", {{"chat_id", "chat_listed"}}}, {"data", {{"isActoinable", true}}}},
              {"feed"}},
             {"listed chat", {{"aps", {{"chat_id", "chat_listed"}}}}, {"chat chat_listed"}},
             {"unlisted chat", {{"aps", {{"chat_id", "chat_new"}}}}, {"chat chat_new"}},
             {"empty chat id and a deep link",
              {{"aps", {{"chat_id", ""}}}, {"data", {{"deeplink", "quovana:///NEWS/news_1"}}}},
              {"news id news_1"}},
             {"deep link and URL",
              {{"data",
                {{"deeplink", "quovana:///NEWS/news_1"}, {"iosUri", "quovana:///EVENT/event_1"}}}},
              {"news id news_1"}},
             {"URL alone",
              {{"data", {{"iosUri", "quovana:///EVENT/event_1"}}}},
              {"event id event_1"}},
             {"nothing to open", {{"data", json::object()}}, {}},
             {"a link no route takes", {{"data", {{"deeplink", "quovana:///NOWHERE"}}}}, {}},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty record, so a case expecting nothing is not met by lines
        // of the one before.
        output->requests.clear();
        pushService->deliver(pushFromPayload(c.payload));
        EXPECT_EQ(output->requests, c.requests);
    }
}

TEST_F(TabBarInteractorTest, APushedChatCarriesThePushMessageAndLeavesTheListAlone) {
    // Kept by the test so that the list's own object can be compared with the chat that was
    // opened.
    auto listed = listedChat("chat_listed");
    chatStorage->list = {listed};
    interactor->addPushNotificationsHandling();
    pushService->deliver(pushFromPayload(
        {{"aps", {{"chat_id", "chat_listed"}, {"message", {{"messageText", "from the push"}}}}}}));
    // A fatal check, because front() below needs an element.
    ASSERT_EQ(output->requestedChats.size(), 1u);
    // Refers into the vector, so it is valid just until the next request is recorded; after the
    // second push it is no longer read.
    const auto& opened = output->requestedChats.front();
    EXPECT_EQ(opened->displayName, "Listed chat_listed");
    ASSERT_TRUE(opened->lastMessage);
    EXPECT_EQ(opened->lastMessage->text, "from the push");
    ASSERT_TRUE(listed->lastMessage) << "the chat list's own object keeps its last message";
    EXPECT_EQ(listed->lastMessage->text, "the list's last message");

    // The storage has no "chat_new", so the chat is made from the payload: the description becomes
    // the display name, and without a message the last message stays null.
    pushService->deliver(pushFromPayload(
        {{"aps",
          {{"chat_id", "chat_new"}, {"description", "Group"}, {"recipientProfileId", "prof_9"}}}}));
    const auto& built = output->requestedChats.back();
    EXPECT_EQ(built->displayName, "Group");
    EXPECT_EQ(built->recepientProfileID, "prof_9");
    EXPECT_FALSE(built->lastMessage);
    EXPECT_TRUE(listed->lastMessage);
}

TEST_F(TabBarInteractorTest, APushHeldBeforeTheTabBarListensIsDeliveredThenAndListeningEnds) {
    // No listener exists yet, so the fake service holds this push.
    pushService->deliver(pushFromPayload({{"data", {{"isActoinable", true}}}}));
    EXPECT_TRUE(output->requests.empty());
    // The fake does not deliver on subscription, so the "feed" line shows that the interactor asks
    // for held pushes after it has subscribed.
    interactor->addPushNotificationsHandling();
    EXPECT_EQ(output->requests, std::vector<std::string>{"feed"});
    interactor->handlePendingPushActions();
    EXPECT_EQ(discussHandler->pendingHandled, 1);

    interactor->removePushNotificationsHandling();
    EXPECT_TRUE(pushService->listeners.empty());
    output->requests.clear();
    // With the listener gone the push is held again and the output hears nothing.
    pushService->deliver(pushFromPayload({{"data", {{"isActoinable", true}}}}));
    EXPECT_TRUE(output->requests.empty());
}

TEST_F(TabBarInteractorTest, ThePushPermissionIsKeptAcrossLaunches) {
    EXPECT_FALSE(interactor->checkPushNotificationsStatus());
    interactor->registerForPushNotifications();
    EXPECT_EQ(pushService->registrations, 1);
    // A new interactor on a new storage object shares just the user defaults with the first, so
    // the flag must have been written there.
    auto nextLaunch = std::make_shared<QVTabBarInteractor>();
    nextLaunch->persistentStorage = std::make_shared<QVPersistentStorageImplementation>();
    EXPECT_TRUE(nextLaunch->checkPushNotificationsStatus());
}

TEST_F(TabBarInteractorTest, ChatListAndMessagesReachTheOutputUntilListeningStops) {
    // One call subscribes both to real-time chat updates and to messages; the message handler it
    // leaves in the fake is called further down.
    interactor->listenForMessages();
    EXPECT_EQ(chatStorage->realTimeSubscriptions, 1);
    // Set before listening, because the fake calls a new handler at once if the list has chats;
    // two chats give "chats 2".
    chatStorage->list = {listedChat("a"), listedChat("b")};
    interactor->listenForChats();
    EXPECT_EQ(output->requests, std::vector<std::string>{"chats 2"});
    EXPECT_EQ(interactor->chatWithUniqueID("b"), chatStorage->list[1]);
    EXPECT_EQ(interactor->chatWithUniqueID("zzz"), nullptr);

    auto own = std::make_shared<QVChatMessage>();
    own->chatID = "a";
    own->sender = std::make_shared<QVChatMessageSender>();
    own->sender->uniqueID = "prof_me";
    chatStorage->messageHandlers.front()(own, true);
    EXPECT_EQ(output->requests.back(), "message a online");
    EXPECT_FALSE(interactor->isMessageFromCurrentUser(own)) << "nobody is signed in yet";
    // The call gives a false value on success; the next check needs the session, with "prof_me" as
    // the current user.
    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(
        {{"token", "t"}, {"profile", {{"unique_id", "prof_me"}}}}));
    EXPECT_TRUE(interactor->isMessageFromCurrentUser(own));
    // The same message with another sender shows that the comparison is by profile id.
    own->sender->uniqueID = "prof_other";
    EXPECT_FALSE(interactor->isMessageFromCurrentUser(own));

    interactor->stopListeningForChats();
    EXPECT_TRUE(chatStorage->firstPageHandlers.empty());
    interactor->stopListeningForMessages();
    // Listening is stopped before the storage is emptied. The reset clears the fake's list, which
    // is why chats() is empty below.
    EXPECT_EQ(chatStorage->calls, (std::vector<std::string>{"stop everything", "reset"}));
    EXPECT_TRUE(interactor->chats().empty());
}

TEST_F(TabBarInteractorTest, WithoutTheMessagingServicesThereAreNoChatsAndNoPushes) {
    // Has an output and storage but no chat, push, link or discuss service, so each call below
    // must cope with a null one.
    auto bare = std::make_shared<QVTabBarInteractor>();
    bare->output = output;
    bare->persistentStorage = persistentStorage;
    bare->listenForMessages();
    bare->listenForChats();
    bare->addPushNotificationsHandling();
    bare->registerForPushNotifications();
    EXPECT_TRUE(bare->chats().empty());
    EXPECT_FALSE(bare->chatWithUniqueIDIsActive("a"));
    EXPECT_EQ(bare->chatWithUniqueID("a"), nullptr);
    // The permission is stored even though there is no push service to register with.
    EXPECT_TRUE(bare->checkPushNotificationsStatus());
    EXPECT_TRUE(output->requests.empty());
}

} // namespace
