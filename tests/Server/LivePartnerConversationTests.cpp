/*
 * Runs the application's own chat services against the sample server and checks what a
 * conversation shows while the server answers for the other member. The constructor builds a
 * service container and points its request creator at that server. The test then signs in and
 * opens the chat, which fills chat_ and storage_; the helpers that read replies and typing
 * dereference storage_, so they come after that. Results arrive through callbacks, so the test
 * runs the main loop until a condition holds and then looks at the storage's state, the recorded
 * delegate calls and the chat events.
 */
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactory.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceState.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Platform/Container/Container.h"
#include "Platform/Container/DefinitionOverrides.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPMethod.h"
#include "Platform/Storage/Keychain.h"
#include "Server/Core/ServerContext.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/ChatMessagesRecordingDelegate.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include "Platform/Foundation/JSON.h"

#include <algorithm>
#include <chrono>

namespace qvtest {
namespace {

using namespace std::chrono_literals;

// Liora's client as the application builds it, with a conversation open on her chat with
// Caspian, who is signed in nowhere: the sample server answers for him without delays.
class LivePartnerConversation : public ServerTestFixture {
protected:
    LivePartnerConversation() : ServerTestFixture(Publishing::Service) {
        // The restart comes before apiBaseURL() is read further down, so the client gets the
        // address of the server that runs with these options.
        restartServer([](server::SampleServerOptions& options) {
            options.partner = {true, 0ms, 0ms, 0ms};
        });
        std::filesystem::create_directories(folder / "device");
        // The keychain is a file in this test's own folder, so the session stored by signing in
        // stays apart from other tests. The override has to be filled in before the container is
        // built, because it is handed to the constructor.
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain =
            std::make_shared<platform::Keychain>(folder / "device" / "keychain.json");
        platform::DefinitionOverrides overrides;
        overrides.replace(&QVServicesAssembly::keychainService, keychainService);
        container_ = std::make_unique<platform::Container>(
            std::vector{platform::AssemblyClass::of<QVServicesAssembly>(),
                        platform::AssemblyClass::of<QVChatMessagesStorageServiceAssembly>()},
            overrides);
        services_ = container_->assembly<QVServicesAssembly>();
        // The URL is set on the object the container hands out, so this relies on the services
        // sharing that same request creator. It has to happen before the first request.
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services_->requestCreator())
            ->baseURLString = sampleServer->apiBaseURL();
    }
    // storage_ is still null if the chat was not opened, hence the check. Listening stops first,
    // then the queued work runs while the members it may refer to still exist, as they are
    // destroyed only after this body. The shared ApplicationInfo is reset because it would
    // otherwise carry over into the next test.
    ~LivePartnerConversation() override {
        if (storage_) storage_->stopListeningForChatEvents();
        services_->chatListener()->stopListen();
        runMainQueueUntilEmpty();
        platform::RunLoop::main().cancelAllTimers();
        platform::ApplicationInfo::shared()->reset();
    }

    void signIn() {
        // The outer optional says whether the completion ran, the inner one whether it brought an
        // error. A successful login passes an empty error, which still fills the outer optional:
        // the wait ends and *outcome tests false.
        std::optional<std::optional<QVError>> outcome;
        services_->authorizationService()->loginWithEmailAndPasswordCompletion(
            member(0).email, member(0).password,
            [&](std::optional<QVError> error) { outcome = std::move(error); });
        ASSERT_TRUE(runMainLoopUntil([&] { return outcome.has_value(); }));
        ASSERT_FALSE(*outcome) << (*outcome)->localizedDescription();
    }
    // Opens the conversation with Caspian and waits until its first page is shown and the
    // client's long poll hears the chat.
    void openChatWithCaspian() {
        // The chat is requested over a second session of the same member, and its JSON is turned
        // into the model object that the application's services work on.
        auto rest = signedIn(0, "rest");
        auto answer = nlohmann::json::parse(send(platform::HTTPMethod::POST, "messenger/chat/",
                                                 "profile_id=" + caspian, rest->token())
                                                .body);
        chat_ = BaseObject::objectWithProperties<QVChat>(answer["chat"]);
        ASSERT_TRUE(chat_ && chat_->uniqueID);
        storage_ = std::dynamic_pointer_cast<QVChatMessagesStorageServiceImplementation>(
            services_->chatMessagesStorageServiceFactory()->chatMessagesStorageServiceForChat(
                chat_));
        ASSERT_TRUE(storage_);
        // The delegate is registered before anything starts, so the fetch callback awaited below
        // is recorded however early it comes.
        storage_->registerDelegate(delegate_);
        services_->chatListener()->startListen();
        storage_->listenForChatEvents();
        storage_->fetchPreviousMessagesInitially(true);
        ASSERT_TRUE(runMainLoopUntil(
            [&] { return delegate_->count("didFetchPreviousMessagesWithCount") > 0; }));
        const std::string group = server::ChannelNames::messagesGroup(member(0).profileID);
        // A subscribe request with a time token of 0 only asks for the current position; one with
        // a later token waits for what follows it. Seeing the second kind for this member's group
        // means that the client has its position, so events published from now on reach it.
        ASSERT_TRUE(runMainLoopUntil([&] {
            for (const auto& request : sampleServer->pubSub().requests())
                if (request.path.starts_with("/v2/subscribe/") &&
                    request.param("channel-group").find(group) != std::string::npos &&
                    !request.param("tt").empty() && request.param("tt") != "0")
                    return true;
            return false;
        }));
    }
    // The partner's replies the conversation shows, in order.
    std::vector<std::string> replies() const {
        std::vector<std::string> texts;
        // An entry counts only if it is a chat message, comes from Caspian and has a local UUID
        // starting with "partner-". Messages of his without that prefix, such as any in the
        // fetched history, are left out.
        for (const auto& entry : storage_->state->messages) {
            auto message = std::dynamic_pointer_cast<QVChatMessage>(entry);
            if (message && message->sender && message->sender->uniqueID == caspian &&
                message->localUUID.value_or("").starts_with("partner-"))
                texts.push_back(message->text.value_or(""));
        }
        return texts;
    }
    // Reads the flag from the chat held in the storage's state, which is what the conversation
    // shows. A chat without a member list counts as nobody typing.
    bool caspianTypes() const {
        for (const auto& member :
             storage_->state->chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>()))
            if (member && member->uniqueID == caspian && member->isTyping) return true;
        return false;
    }

    // The base class is constructed before this member, so member(1) can be used here.
    const std::string caspian = member(1).profileID;
    // Members are destroyed in reverse order, so the references held below are released before the
    // container.
    std::unique_ptr<platform::Container> container_;
    std::shared_ptr<QVServicesAssembly> services_;
    std::shared_ptr<QVChat> chat_;
    std::shared_ptr<QVChatMessagesStorageServiceImplementation> storage_;
    std::shared_ptr<ChatMessagesRecordingDelegate> delegate_ =
        std::make_shared<ChatMessagesRecordingDelegate>();
};

// Liora writes; the conversation shows Caspian typing, his reply arrives once and her message
// is viewed. A second message is answered after the first, so a repeated first reply would have
// arrived before it.
TEST_F(LivePartnerConversation, ThePartnerTypesRepliesOnceAndViewsTheMessage) {
    signIn();
    openChatWithCaspian();
    bool typingSeen = false;
    // The flag is sampled during the callback, since typing may be over by the time the reply is
    // shown. Once true it stays true: updates reading true and then false still leave typingSeen
    // set.
    delegate_->onCall = [&](const std::string& call) {
        if (call == "typingStatusUpdated") typingSeen = typingSeen || caspianTypes();
    };
    // Caspian's events as the client reads them.
    std::vector<std::string> events;
    auto subscriber = services_->chatListener()->subscribeForEventsInChatWithIDHandler(
        *chat_->uniqueID, [&](const std::shared_ptr<QVChatEvent>& event) {
            if (event && event->fromUserID == caspian)
                events.push_back(event->eventType == QVChatEventTypeRead
                                     ? "viewed " + event->messageID.value_or("")
                                 : event->eventType == QVChatEventTypeTyping ? "typing"
                                                                             : "other");
        });

    storage_->sendMessageWithTextAndObject("Lunch on Thursday?", nullptr);
    // The loop has not run since the send, so this relies on the storage reporting the start of
    // sending within the call itself.
    const auto sent = delegate_->lastMessage("didStartSendingMessage");
    ASSERT_TRUE(sent);
    ASSERT_TRUE(runMainLoopUntil([&] { return replies().size() == 1; }));
    EXPECT_TRUE(typingSeen);
    // The server's id of Liora's message, from its echo.
    std::string sentID;
    // The local UUID ties the updated object to the message that was sent; the ID is taken only
    // once uniqueID is filled.
    ASSERT_TRUE(runMainLoopUntil([&] {
        for (const auto& entry : delegate_->lastObjects("updateObjects"))
            if (auto message = std::dynamic_pointer_cast<QVChatMessage>(entry))
                if (message->localUUID == sent->localUUID && message->uniqueID)
                    sentID = *message->uniqueID;
        return !sentID.empty();
    }));
    // Comparing the whole list fixes the order, viewed before typing, and also rules out a
    // repeated event.
    EXPECT_EQ(events, (std::vector<std::string>{"viewed " + sentID, "typing"}));

    storage_->sendMessageWithTextAndObject("Or Friday.", nullptr);
    ASSERT_TRUE(runMainLoopUntil([&] { return replies().size() == 2; }));
    // Work already queued runs before the counts are taken, so an extra reply waiting there would
    // be noticed. Four events are one "viewed" and one "typing" for each of the two messages.
    runMainQueueUntilEmpty();
    EXPECT_EQ(replies().size(), 2u);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(delegate_->count("didFailToSendMessageWithError"), 0u);
    services_->chatListener()->unsubscribe(subscriber);
}

} // namespace
} // namespace qvtest
