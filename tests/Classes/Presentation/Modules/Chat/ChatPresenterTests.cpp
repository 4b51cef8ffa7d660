#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/States/Chat/QVChatState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactory.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractor.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatPresenter.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouterInput.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewFactory.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewInput.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "Platform/Net/ReachabilityStatus.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;

namespace {

// The chat's shared message storage, replaced: records what it is asked.
class ChatStorageRecorder final : public QVChatMessagesStorageService {
public:
    void configureWithChat(const std::shared_ptr<QVChat>&) override {}
    void listenForChatEvents() override { calls.push_back("listen"); }
    void stopListeningForChatEvents() override { calls.push_back("stop listening"); }
    void listenForPresenceChatMembers() override { calls.push_back("presence"); }
    void stopListeningForPresence() override { calls.push_back("stop presence"); }
    void fetchPreviousMessagesInitially(bool initially) override {
        calls.push_back(initially ? "first page" : "older page");
    }
    void sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                      const std::shared_ptr<QVFeedObject>& object) override {
        // Text and object type form one entry: the text "look" without an object gives "send
        // 'look' -", and no text with a NEWS object gives "send '' NEWS".
        calls.push_back("send '" + text.value_or("") + "' " +
                        (object ? object->type.value_or("?") : "-"));
    }
    void reSendMessage(const std::shared_ptr<QVChatMessage>&) override {
        calls.push_back("resend");
    }
    void sendTypingEvent() override { calls.push_back("typing"); }
    void fetchTypingEventTimeInterval() override {}
    void storeChatInputWithTextAndObject(const std::optional<std::string>&,
                                         const std::shared_ptr<QVFeedObject>&) override {}
    void fetchChatInput() override { calls.push_back("fetch input"); }
    void registerDelegate(const std::shared_ptr<QVChatMessagesStorageServiceDelegate>& d) override {
        delegates.push_back(d);
    }
    void unregisterDelegate(const std::shared_ptr<QVChatMessagesStorageServiceDelegate>&) override {
        calls.push_back("unregister");
    }
    void updateChatForUpdatingUnreadMessagesCount(bool) override {}
    void addMessageToCache(const std::shared_ptr<QVChatMessage>& message) override {
        cached.push_back(message);
    }

    std::vector<std::string> calls;
    // Held weakly so that the recorder never keeps a screen's objects alive; the closing test
    // depends on them being destroyed when the module is released.
    std::vector<std::weak_ptr<QVChatMessagesStorageServiceDelegate>> delegates;
    std::vector<std::shared_ptr<QVChatMessage>> cached;
};

class ChatStorageFactoryStandIn final : public QVChatMessagesStorageServiceFactory {
public:
    // The chat is ignored and the same recorder is returned on each call, which is what makes two
    // modules in a test share one storage.
    std::shared_ptr<QVChatMessagesStorageService>
    chatMessagesStorageServiceForChat(const std::shared_ptr<QVChat>&) override {
        return storage;
    }
    std::shared_ptr<ChatStorageRecorder> storage = std::make_shared<ChatStorageRecorder>();
};

class ChatSessionStandIn final : public QVSessionStorage {
public:
    std::optional<nlohmann::json> cachedSessionData() const override { return std::nullopt; }
    std::string deviceID() override { return "device"; }
    std::shared_ptr<QVSession> session() const override { return current; }
    std::shared_ptr<QVBaseRequestHeaders> defaultHeaders() override { return nullptr; }
    std::shared_ptr<QVSession> current;
};

// A slug lookup that answers a content object, not a chat.
class ChatSlugStandIn final : public QVDeeplinkDataService {
public:
    void
    fetchObjectForSlugCompletion(const std::string&,
                                 QVCompletion<std::shared_ptr<QVBaseObject>> completion) override {
        // The lookup succeeds, with no error, and completes before returning. Any failure seen
        // afterwards therefore comes from the object not being a chat.
        auto object = std::make_shared<QVFeedObject>();
        object->type = "NEWS";
        completion(object, std::nullopt);
    }
};

// The view, recording what it is told; its card answer is the real card factory's.
class ChatViewRecorder final : public QVChatViewInput {
public:
    void showPlaceholder() override {}
    void hidePlaceholder() override {}
    void showInfoAlertWithTitleMessage(const std::string&, const std::string& message) override {
        journal.push_back("alert " + message);
    }
    void showConnectionErrorWithRetryBlock(const QVError&, Block) override {
        journal.push_back("connection error");
    }
    void showConnectionErrorWithRetryBlockCancelBlock(const QVError&, Block, Block) override {}
    void resetConnectionErrorRetrySchedule() override {}
    void didTriggerRetryButton() override {}
    void setupInitialState() override {}
    bool isRootView() override { return true; }
    void showCloseButton() override {}
    void showLoading() override { journal.push_back("loading"); }
    void finishLoading() override { journal.push_back("loaded"); }
    void setChatTitle(const std::optional<std::string>&) override {}
    void setSubtitle(const std::string& text) override { subtitle = text; }
    void setMessageText(const std::optional<std::string>&) override {}
    // The presenter learns from this answer whether the bar could show the object. Using the real
    // factory keeps the test in step with the types that really have a card.
    bool setMessageContent(const std::shared_ptr<QVFeedObject>& object) override {
        return QVChatContentViewFactory().contentViewWithObject(object) != nullptr;
    }
    void triggerReverseInfiniteScrollInitially(bool initially) override {
        // The flag counts as 1 or 0, so only requests for the newest page raise the counter and
        // requests for older pages leave it alone.
        newestPageReloads += initially;
    }
    void enableReverseInfiniteScrolling() override { topControl = true; }
    void disableReverseInfiniteScrolling() override { topControl = false; }
    void endReverseInfiniteScrollAnimation() override {}
    void startEditing() override {}
    void endEditing() override {}
    void setupGroupChatNavigation() override {}
    void setupTetATetChatNavigationWithHiddenAddButton(bool) override {}
    void displayObjects(const Objects&) override {}
    void updateObjects(const Objects&) override {}
    void appendObjects(const Objects&) override {}
    void prependObjects(const Objects&) override {}
    void removeObjects(const Objects&) override {}
    // Notices go into the same journal as alerts and loading marks, so their relative order can be
    // checked. A notice has no prefix, whereas an alert starts with "alert ".
    void prependSystemNotice(const std::string& notice) override { journal.push_back(notice); }
    void removeTopSystemNotice() override {}
    // Holds just the notice now on screen; an empty string means that none is shown.
    void appendTypingNotice(const std::string& notice) override { typing = notice; }
    void removeTypingNotice() override { typing.clear(); }
    void scrollToBottomAnimated(bool) override {}

    std::vector<std::string> journal;
    int newestPageReloads = 0;
    std::string subtitle;
    std::string typing;
    // Follows the last enable or disable call for the control that loads older messages at the top
    // of the list.
    bool topControl = false;
};

class ChatRouterRecorder final : public QVChatRouterInput {
public:
    void closeChatAnimated(bool) override {}
    void openSearchWithOutput(const std::shared_ptr<QVSearchMainModuleOutput>&) override {}
    void showSettingsModuleForChat(const std::shared_ptr<QVChat>&) override {}
    void openChatsUsersWithSelectedUserIDOutput(
        const std::optional<std::string>&,
        const std::shared_ptr<QVChatsUsersModuleOutput>&) override {}
    void openChat(const std::shared_ptr<QVChat>&) override {}
    void showPeople(const std::shared_ptr<QVFeedPeople>&) override {}
    void showFeedObject(const std::shared_ptr<QVFeedObject>&) override {}
};

std::shared_ptr<QVChatMember> chatMember(const std::string& id, const std::string& name) {
    auto member = std::make_shared<QVChatMember>();
    member->uniqueID = id;
    member->name = name;
    return member;
}

// One conversation module: the real presenter, interactor and state around a recording view.
struct ChatModule {
    // Presenter and interactor are joined in both directions before any event is sent, since the
    // first events already use the storage, session and view set here.
    ChatModule(const std::shared_ptr<ChatStorageFactoryStandIn>& factory,
               const std::shared_ptr<ChatSessionStandIn>& session) {
        interactor->output = presenter;
        interactor->chatMessagesStorageServiceFactory = factory;
        interactor->sessionStorage = session;
        interactor->deeplinkDataService = std::make_shared<ChatSlugStandIn>();
        presenter->interactor = interactor;
        presenter->view = view;
        presenter->router = std::make_shared<ChatRouterRecorder>();
        presenter->state = std::make_shared<QVChatState>();
    }

    std::shared_ptr<ChatViewRecorder> view = std::make_shared<ChatViewRecorder>();
    std::shared_ptr<QVChatInteractor> interactor = std::make_shared<QVChatInteractor>();
    std::shared_ptr<QVChatPresenter> presenter = std::make_shared<QVChatPresenter>();
};

class ChatPresenterTest : public testing::Test {
protected:
    // The signed-in user has the id "me" and is also the first member; the partner is the second.
    // Tests reach them by these positions, 0 for own typing and 1 for the partner's, so the order
    // matters.
    ChatPresenterTest() {
        session->current = std::make_shared<QVSession>();
        session->current->user = std::make_shared<QVUser>();
        session->current->user->uniqueID = "me";
        chat->uniqueID = "chat-1";
        chat->displayName = "Caspian Aldermere";
        chat->members = std::vector<std::shared_ptr<QVChatMember>>{
            chatMember("me", "Liora Vantresse"), chatMember("caspian", "Caspian Aldermere")};
    }

    // The chat is handed over before the view reports ready, because that event starts the work on
    // it; without a chat it ends in an alert. The caller gets the only owning reference to the
    // module, so resetting it closes the screen.
    std::shared_ptr<ChatModule> open() {
        auto module = std::make_shared<ChatModule>(factory, session);
        module->presenter->configureModuleWithChatModally(chat, true);
        module->presenter->didTriggerViewReadyEvent();
        module->presenter->didTriggerViewWillAppearEvent();
        return module;
    }
    ChatStorageRecorder& storage() { return *factory->storage; }

    // Comes first so that it is created before the other members and destroyed after them.
    qvtest::ManualClockScope clock;
    std::shared_ptr<ChatStorageFactoryStandIn> factory =
        std::make_shared<ChatStorageFactoryStandIn>();
    std::shared_ptr<ChatSessionStandIn> session = std::make_shared<ChatSessionStandIn>();
    std::shared_ptr<QVChat> chat = std::make_shared<QVChat>();
};

} // namespace

// The message always arrives marked inbound, and opening the chat must give it the type that fits.
// An own message gets 1 in either kind of chat; the partner's gets 0 in a chat of two and 2 in a
// group.
TEST_F(ChatPresenterTest, TheLastMessageIsCachedByItsSenderAndChatKind) {
    struct Case {
        std::string sender;
        bool group;
        int32_t type;
    };
    for (const auto& c : std::vector<Case>{
             {"me", false, 1}, {"me", true, 1}, {"caspian", false, 0}, {"caspian", true, 2}}) {
        auto last = std::make_shared<QVChatMessage>();
        last->messageType = QVChatMessageTypeInbound;
        last->sender = std::make_shared<QVChatMessageSender>();
        last->sender->uniqueID = c.sender;
        last->recepient = std::make_shared<QVChatMessageRecepient>();
        last->recepient->isGroupChat = c.group;
        // Set before opening, because the last message is put into the cache while the chat opens.
        chat->lastMessage = last;
        // The recorder is shared by all passes of the loop, so without clearing it the count of
        // one would fail from the second case on.
        storage().cached.clear();
        auto module = open();
        ASSERT_EQ(storage().cached.size(), 1u);
        EXPECT_EQ(storage().cached[0]->messageType, c.type) << c.sender << " " << c.group;
        EXPECT_EQ(storage().cached[0]->messageStatus, QVChatMessageStatusSent);
    }
}

// The notice is a sentence of the interface: a right-to-left name first must not turn it around.
TEST_F(ChatPresenterTest, APartnersNameInArabicKeepsTheTypingNoticeLeftToRight) {
    chat->displayName = "يوسف العتيبي";
    auto module = open();
    (*chat->members)[1]->isTyping = true;
    module->presenter->typingStatusUpdated();
    // U+200E is the invisible left-to-right mark. Text direction is commonly taken from the first
    // strongly directional character, so the mark has to come before the name. The test with a
    // Latin name expects the notice without it.
    EXPECT_EQ(module->view->typing, "\u200Eيوسف العتيبي is typing...");
}

TEST_F(ChatPresenterTest, OnlyThePartnersTypingShowsAndItGoesAfterTheInterval) {
    auto module = open();
    // The server echoes the member's own typing back.
    (*chat->members)[0]->isTyping = true;
    module->presenter->typingStatusUpdated();
    EXPECT_EQ(module->view->typing, "");
    // No timer may start either, as there is no notice to take down.
    EXPECT_FALSE(module->presenter->typingTimer());

    (*chat->members)[1]->isTyping = true;
    // The interval is given before the typing update, so the notice is timed with 3 seconds: it is
    // still there at 2.9 and gone at 3.1.
    module->presenter->didFetchTypingEventInterval(3);
    module->presenter->typingStatusUpdated();
    EXPECT_EQ(module->view->typing, "Caspian Aldermere is typing...");
    clock.advance(2.9);
    EXPECT_EQ(module->view->typing, "Caspian Aldermere is typing...");
    clock.advance(0.2);
    EXPECT_EQ(module->view->typing, "");
    // The member's flag is cleared along with the text; left on, the next typing update would find
    // the partner still typing.
    EXPECT_FALSE((*chat->members)[1]->isTyping);
}

TEST_F(ChatPresenterTest, AZeroTypingIntervalKeepsTheDefaultRhythm) {
    auto module = open();
    module->presenter->didFetchTypingEventInterval(0);
    // A fetched interval of zero is not accepted, and the state keeps 15.
    EXPECT_EQ(module->presenter->state->typingEventInterval, 15);
    // Opening the chat records calls of its own, and the comparison below is exact.
    storage().calls.clear();
    module->presenter->didChangeText("h");
    module->presenter->didChangeText("he");
    clock.advance(10);
    module->presenter->didChangeText("hel");
    clock.advance(1);
    module->presenter->didChangeText("hell");
    module->presenter->didChangeText("");
    // Five text changes within 11 seconds give just two typing events, so events are spaced by
    // time and not sent for each keystroke.
    EXPECT_EQ(storage().calls, (std::vector<std::string>{"typing", "typing"}));
}

TEST_F(ChatPresenterTest, NothingToOpenShowsAFailureAndASlugOfAnotherKindFails) {
    // This module is never configured, so it has neither a chat nor a slug. Loading still has to
    // finish before the alert, or the screen would stay busy behind it.
    auto lost = std::make_shared<ChatModule>(factory, session);
    lost->presenter->didTriggerViewReadyEvent();
    EXPECT_EQ(
        lost->view->journal,
        (std::vector<std::string>{"loading", "loaded", "alert This chat could not be found."}));

    auto bySlug = std::make_shared<ChatModule>(factory, session);
    bySlug->presenter->configureModuleWithSlugFeedObjectModally("a-news-slug", nullptr, true);
    bySlug->presenter->didTriggerViewReadyEvent();
    // The outcome of the lookup may travel through the main queue, so the queue is emptied before
    // the journal is read.
    drainMainQueue();
    EXPECT_EQ(bySlug->view->journal,
              (std::vector<std::string>{"loading", "loaded", "connection error"}));
    // The object of the wrong kind must not end up in the state as if it were the chat.
    EXPECT_FALSE(bySlug->presenter->state->chat);
}

TEST_F(ChatPresenterTest, TheSharedStorageListensUntilTheLastScreenCloses) {
    // Both screens show the same chat over one storage, so the second finds it already listening
    // and must not start again. Closing the first must not cut off the second; only the last close
    // stops the chat events and the presence updates, each once.
    auto first = open();
    auto second = open();
    EXPECT_EQ(std::count(storage().calls.begin(), storage().calls.end(), "listen"), 1);
    first.reset();
    EXPECT_EQ(std::count(storage().calls.begin(), storage().calls.end(), "stop listening"), 0);
    second.reset();
    EXPECT_EQ(std::count(storage().calls.begin(), storage().calls.end(), "stop listening"), 1);
    EXPECT_EQ(std::count(storage().calls.begin(), storage().calls.end(), "stop presence"), 1);
}

TEST_F(ChatPresenterTest, AFailedFirstPageLeavesTheTopControlOnAndAPageSetsTheStatus) {
    auto module = open();
    EXPECT_FALSE(module->view->topControl);
    // After a failed page the top control is switched on, which leaves the user a way to ask
    // again. The subtitle stays at "Connecting..." because no page has come yet.
    module->presenter->didFailToFetchPreviousMessagesWithError({"test", 1, {}});
    EXPECT_TRUE(module->view->topControl);
    EXPECT_EQ(module->view->journal.back(), "Couldn’t load chat history. Try again.");
    EXPECT_EQ(module->view->subtitle, "Connecting...");
    chat->isOnline = true;
    // A count of zero still counts as a page: it sets the status from the chat's online flag. It
    // also switches the top control off, as an empty page means there is nothing older to load.
    module->presenter->didFetchPreviousMessagesWithCount(0);
    EXPECT_FALSE(module->view->topControl);
    EXPECT_EQ(module->view->subtitle, "Online");
}

TEST_F(ChatPresenterTest, OnlyWhatTheBarShowsIsSentAndNothingIsNoMessage) {
    auto module = open();
    storage().calls.clear();
    // Empty text with no object selected is dropped before it reaches the storage.
    module->presenter->didRequestSendText("");
    EXPECT_TRUE(storage().calls.empty());

    auto unseen = std::make_shared<QVFeedObject>();
    unseen->type = "SIMPLE_NEWS";
    unseen->title = "A simple news";
    // The bar has no card for SIMPLE_NEWS, so the object must not be attached unseen. The empty
    // send after it yields nothing, and "look" goes out without an object.
    module->presenter->didSelectContentObject(unseen);
    module->presenter->didRequestSendText("");
    module->presenter->didRequestSendText("look");
    auto news = std::make_shared<QVFeedObject>();
    news->type = "NEWS";
    news->title = "A news";
    module->presenter->didSelectContentObject(news);
    // A NEWS object does get a card, and a shown card is enough for a message even when the text
    // is empty.
    module->presenter->didRequestSendText("");
    EXPECT_EQ(storage().calls, (std::vector<std::string>{"send 'look' -", "send '' NEWS"}));
}

// The title's second line by the chat's kind and the connection: a group never reads "Online" or
// "Offline" but counts its members once a page came.
TEST_F(ChatPresenterTest, TheSubtitleFollowsTheConnectionAndTheChatsKind) {
    struct Case {
        bool group;
        bool pageCame;
        bool online;
        std::string subtitle;
    };
    // The first two rows are online yet read "Connecting...", since the flag has no effect before
    // a page came. In a group the flag never matters, and the count of 2 includes the user's own
    // entry.
    for (const auto& c : std::vector<Case>{{false, false, true, "Connecting..."},
                                           {true, false, true, "Connecting..."},
                                           {false, true, false, "Offline"},
                                           {false, true, true, "Online"},
                                           {true, true, false, "2 members"},
                                           {true, true, true, "2 members"}}) {
        chat->isGroupChat = c.group;
        // Kind and online flag are set before opening, because the rows without a page read the
        // subtitle that opening leaves behind.
        chat->isOnline = c.online;
        auto module = open();
        if (c.pageCame) module->presenter->didFetchPreviousMessagesWithCount(1);
        EXPECT_EQ(module->view->subtitle, c.subtitle)
            << "group " << c.group << ", page " << c.pageCame << ", online " << c.online;
    }
}

// Losing the network reads "No internet"; regaining it reloads the newest page and reads
// "Connecting..." until that page comes.
TEST_F(ChatPresenterTest, ALostNetworkReadsNoInternetUntilTheReloadedPage) {
    auto module = open();
    module->presenter->didFetchPreviousMessagesWithCount(1);
    ASSERT_EQ(module->view->subtitle, "Offline");
    // Opening may already have asked for the newest page, so the reload is measured from here
    // instead of from zero.
    const int reloads = module->view->newestPageReloads;
    auto monitor = platform::ReachabilityMonitor::shared();
    // The source is set before monitoring starts, so that the first status reported is the lost
    // network. The monitor is shared by the whole process, which is why the test has to put it
    // back at the end.
    monitor->setSource([] { return platform::ReachabilityStatus::NotReachable; });
    QVReachability::startMonitoring();
    // Status changes reach the presenter through the main loop, so the test runs it until the text
    // appears instead of checking at once.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return module->view->subtitle == "No internet"; }));
    monitor->simulateStatus(platform::ReachabilityStatus::ReachableViaWiFi);
    EXPECT_TRUE(
        qvtest::runMainLoopUntil([&] { return module->view->subtitle == "Connecting..."; }));
    // Regaining the network asks for the newest page exactly once. The subtitle does not return to
    // "Offline" on its own; that takes the arrival of the page.
    EXPECT_EQ(module->view->newestPageReloads, reloads + 1);
    module->presenter->didFetchPreviousMessagesWithCount(1);
    EXPECT_EQ(module->view->subtitle, "Offline");
    // Monitoring stops before the source is removed, and the queue is then emptied so that no
    // status already on its way reaches a later test.
    QVReachability::stopMonitoring();
    monitor->setSource(nullptr);
    qvtest::runMainQueueUntilEmpty();
}
