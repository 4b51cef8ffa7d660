/*
 * Drives a tab bar presenter joined to a real interactor and link service, with push, chat
 * storage, settings and discuss handling replaced by doubles. The recording view and router append
 * short texts to one shared journal, so a test can check the order of calls across both. A test
 * calls presenter methods as the view or interactor would, then drains the journal with take() and
 * compares the entries exactly. Work put off to the main queue appears after the queue is run,
 * which is how immediate and deferred openings are told apart.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountModuleInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/Presenter/QVBookmarksMainModuleInput.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewInput.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UserDefaults.h"
#include "tests/Classes/Presentation/Modules/TabBar/TabBarFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the presenter told its view and router, in order, on one list.
using Journal = std::shared_ptr<std::vector<std::string>>;

// Answers the presenter's view calls by writing to the journal. It has no real modal state: a test
// sets dismissing to imitate a dismissal that is still running.
class RecordingTabBarView final : public QVTabBarViewInput {
public:
    explicit RecordingTabBarView(Journal journal) : log(std::move(journal)) {}

    Journal log;
    std::vector<std::shared_ptr<platform::ModuleInput>> inputs;
    // The URLs passed with each popover call, kept because the journal entry carries just their
    // number.
    std::vector<std::vector<platform::URL>> popovers;
    // Blocks received while dismissing is true. Nothing in this class runs them, so a test has to
    // take them out and call them itself.
    std::vector<std::function<void()>> waitingForDismissal;
    // While this is false, the block given to performAfterModalDismissal runs before that call
    // returns, so any delay a test sees comes from elsewhere.
    bool dismissing = false;

    void setupInitialState() override { log->push_back("view initial state"); }
    std::vector<std::shared_ptr<platform::ModuleInput>> submoduleInputs() override {
        return inputs;
    }
    // Five URLs give the entry "popover 5"; a test that cares which photos were chosen, or in what
    // order, reads popovers instead.
    void showNewMessagesBannerWithPhotoURLs(const std::vector<platform::URL>& urls) override {
        popovers.push_back(urls);
        log->push_back("popover " + std::to_string(urls.size()));
    }
    void hideNewMessagesBanner() override { log->push_back("hide popover"); }
    void dismissModalContent() override { log->push_back("dismiss"); }
    // Both paths keep the order of requests: blocks either run on the spot or queue up at the end
    // of the waiting list.
    void performAfterModalDismissal(std::function<void()> block) override {
        if (dismissing) {
            waitingForDismissal.push_back(std::move(block));
        } else {
            block();
        }
    }
    void popToSelf() override { log->push_back("pop to tab bar"); }
    void showAccountModule() override { log->push_back("tab account"); }
    void showBookmarksModule() override { log->push_back("tab bookmarks"); }
    void showFeedModule() override { log->push_back("tab feed"); }
    void showContactsModule() override { log->push_back("tab contacts"); }
    void showNotificationsModule() override { log->push_back("tab notifications"); }
    void showPushNotificationsPopup() override { log->push_back("push prompt"); }
    // A message without a chat ID is logged as "banner ?" instead of throwing. The flag is
    // dropped, so the journal cannot show which value the presenter passed.
    void showNotificationForMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                          bool) override {
        log->push_back("banner " + message->chatID.value_or("?"));
    }
};

// Turns navigation calls into journal entries. ID and slug variants get different words, so a
// presenter that picks the wrong variant fails the comparison even when the value is right.
class RecordingTabBarRouter final : public QVTabBarRouterInput {
public:
    explicit RecordingTabBarRouter(Journal journal) : log(std::move(journal)) {}

    Journal log;
    // Completions are stored uncalled, which lets a test choose when, and with which module input,
    // the router reports that a chat has opened.
    std::vector<ChatCompletion> chatCompletions;

    void showDebugOptions() override { log->push_back("debug options"); }
    void presentSNHContentWithUniqueID(const std::string& v) override { note("SNH id", v); }
    void presentSNHContentWithSlug(const std::string& v) override { note("SNH slug", v); }
    void presentJobContentWithUniqueID(const std::string& v) override { note("JOB id", v); }
    void presentJobContentWithSlug(const std::string& v) override { note("JOB slug", v); }
    void presentNewsContentWithUniqueID(const std::string& v) override { note("NEWS id", v); }
    void presentNewsContentWithSlug(const std::string& v) override { note("NEWS slug", v); }
    void presentEventContentWithUniqueID(const std::string& v) override { note("EVENT id", v); }
    void presentEventContentWithSlug(const std::string& v) override { note("EVENT slug", v); }
    void presentProfileContentWithUniqueID(const std::string& v) override { note("PROFILE id", v); }
    void presentProfileContentWithSlug(const std::string& v) override { note("PROFILE slug", v); }
    void presentRankingContentWithUniqueID(const std::string& v) override { note("RANKING id", v); }
    void presentRankingContentWithSlug(const std::string& v) override { note("RANKING slug", v); }
    void presentFirmContentWithUniqueID(const std::string& v) override { note("FIRM id", v); }
    void presentFirmContentWithSlug(const std::string& v) override { note("FIRM slug", v); }
    void presentSyndicateContentWithUniqueID(const std::string& v) override {
        note("SYNDICATE id", v);
    }
    void presentSyndicateContentWithSlug(const std::string& v) override {
        note("SYNDICATE slug", v);
    }
    // The chat is dereferenced without a check, so a test must pass a real object; a chat without
    // an ID is logged as "chat ?".
    void presentChat(const std::shared_ptr<QVChat>& chat) override {
        note("chat", chat->uniqueID.value_or("?"));
    }
    // The feed object is ignored here and in the other chat calls that take one, which is why
    // tests can pass nullptr for it.
    void presentChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                   const std::shared_ptr<QVFeedObject>&) override {
        note("chat about item", chat->uniqueID.value_or("?"));
    }
    void presentChatWithUserIDWithFeedObject(const std::string& userID,
                                             const std::shared_ptr<QVFeedObject>&) override {
        note("chat with member", userID);
    }
    void presentChatWithSlugWithFeedObject(const std::string& slug,
                                           const std::shared_ptr<QVFeedObject>&) override {
        note("chat by slug", slug);
    }
    void presentChatContactsWithFeedObject(const std::shared_ptr<QVFeedObject>&) override {
        log->push_back("chat contacts");
    }
    void presentSearch() override { log->push_back("search"); }
    void showAccountEditWithUser(const std::shared_ptr<QVUser>&) override {
        log->push_back("account editor");
    }
    void showAttachPhoneNumber() override { log->push_back("phone number"); }
    // The module input is not recorded: an entry shows that a close was asked for and whether it
    // was animated, not which conversation it was meant for.
    void closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>&,
                                          bool animated) override {
        log->push_back(animated ? "close chat animated" : "close chat");
    }
    // The animation flag is folded into the wording, so "banner chat animated chat_1" and "banner
    // chat chat_1" are different outcomes for a test.
    void showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                    ChatCompletion completion) override {
        note(animated ? "banner chat animated" : "banner chat", chat->uniqueID.value_or("?"));
        chatCompletions.push_back(std::move(completion));
    }
    void showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>&) override {
        log->push_back("chats list");
    }

private:
    // Joins label and value with a single space, so note("NEWS id", "news_1") is logged as "NEWS
    // id news_1". Expected strings in the tests must match this form exactly.
    void note(const std::string& what, const std::string& value) {
        log->push_back(what + " " + value);
    }
};

// Only the chat-notification setting is read; the rest of the settings storage stays unused.
class StubSettingsStorage final : public QVSettingsStorageService {
public:
    // Open to change so that one test can switch the setting between cases; it starts enabled, and
    // tests about other conditions need not touch it.
    bool chatNotifications = true;
    // The completions in this stub are dropped, so code that waits for one of them would not go
    // on.
    void fetchConfigurationWithCompletion(QVCompletion<std::shared_ptr<QVConfiguration>>) override {
    }
    void fetchSettingsWithCompletion(QVCompletion<Sections>) override {}
    void fetchCachedSettingsListWithCompletion(QVCompletion<std::optional<Sections>>) override {}
    void changeBoolSettingWithValueWithCompletion(const std::shared_ptr<QVBoolSetting>&, bool,
                                                  QVCompletion<>) override {}
    void changeTextSettingWithValueWithCompletion(const std::shared_ptr<QVTextSetting>&,
                                                  const std::string&, QVCompletion<>) override {}
    void resetConfiguration() override {}
    // A code other than "LS-NOTIFICATION" reads as disabled whatever chatNotifications holds, so
    // asking for the wrong code makes the banner test fail.
    bool settingWithCodeEnabled(const std::string& code) const override {
        return code == "LS-NOTIFICATION" && chatNotifications;
    }
};

// Tab inputs that note which protocol configured them.
class AccountTab final : public QVAccountModuleInput {
public:
    explicit AccountTab(Journal journal) : log(std::move(journal)) {}
    Journal log;
    void configureModule() override { log->push_back("configure account"); }
};
// Implements two tab protocols in one object. A presenter that checked both protocols
// independently would configure it twice, and the extra "configure bookmarks" entry would break
// the expected list.
class BookmarksAndNotificationsTab final : public QVBookmarksMainModuleInput,
                                           public QVNotificationsModuleInput {
public:
    explicit BookmarksAndNotificationsTab(Journal journal) : log(std::move(journal)) {}
    Journal log;
    void configureModule() override { log->push_back("configure bookmarks"); }
};
class NotificationsTab final : public QVNotificationsModuleInput {
public:
    explicit NotificationsTab(Journal journal) : log(std::move(journal)) {}
    Journal log;
    void configureModule() override { log->push_back("configure notifications"); }
};
// Matches none of the specific tab protocols, so the presenter has to pass over it without failing
// and go on to the tabs after it.
class OtherTab final : public platform::ModuleInput {};

// Stands for a conversation that is on screen. Its methods do nothing because the tests look at
// closing through the router; what matters here is the object's lifetime.
class ConversationInput final : public QVChatModuleInput {
public:
    void configureModuleWithChatModally(const std::shared_ptr<QVChat>&, bool) override {}
    void configureModuleWithChatTextContentModally(const std::shared_ptr<QVChat>&,
                                                   const std::optional<std::string>&,
                                                   const std::shared_ptr<QVBaseObject>&,
                                                   bool) override {}
    void configureModuleWithChatFeedObjectModallyNeedReloadChat(
        const std::shared_ptr<QVChat>&, const std::shared_ptr<QVFeedObject>&, bool, bool) override {
    }
    void configureModuleWithSlugFeedObjectModally(const std::string&,
                                                  const std::shared_ptr<QVFeedObject>&,
                                                  bool) override {}
    void configureModuleWithUserIDFeedObjectModally(const std::string&,
                                                    const std::shared_ptr<QVFeedObject>&,
                                                    bool) override {}
    void closeWithAnimation() override {}
    void closeWithoutAnimation() override {}
};

// The last sender is created even without a photo, so passing nullopt tests a sender who lacks an
// image, not a chat that lacks a sender.
std::shared_ptr<QVChat> unreadChat(const std::string& id, int64_t unread,
                                   std::optional<std::string> photo) {
    auto chat = std::make_shared<QVChat>();
    chat->uniqueID = id;
    chat->unreadMessagesCount = unread;
    chat->lastSender = std::make_shared<QVChatMember>();
    if (photo) chat->lastSender->imageURL = platform::URL::parse(*photo);
    return chat;
}

// Builds the least a banner needs: the chat it belongs to and the sender's ID, which is compared
// with the member's own.
std::shared_ptr<QVChatMessage> messageIn(const std::string& chatID, const std::string& sender) {
    auto message = std::make_shared<QVChatMessage>();
    message->chatID = chatID;
    message->sender = std::make_shared<QVChatMessageSender>();
    message->sender->uniqueID = sender;
    return message;
}

// Holds the whole object graph for one test. GoogleTest builds a new fixture for each test, so
// journals, fakes and subscriptions do not carry over from one to the next.
class TabBarPresenterTest : public testing::Test {
protected:
    TabBarPresenterTest() {
        // Clears the stored push permission flag before anything reads it. User defaults can
        // outlast a fixture, and a value left behind would suppress the prompt that the view-ready
        // test expects.
        persistentStorage->userDefaults->removeObjectForKey(
            QVTabBarInteractor::kPushNotificationsPermissionsKey);
        // This link must not own the presenter: the last test drops the fixture's pointer and
        // expects the presenter to be destroyed while the interactor lives on.
        interactor->output = presenter;
        interactor->linkService = linkService;
        interactor->pushNotificationsService = pushService;
        interactor->chatStorageService = chatStorage;
        interactor->persistentStorage = persistentStorage;
        interactor->settingsStorageService = settings;
        interactor->discussPushActionHandler = discussHandler;
        presenter->view = view;
        presenter->interactor = interactor;
        presenter->router = router;
    }
    // Runs blocks still in the main queue while the fixture's members exist, since a destructor
    // body executes before members are destroyed. Otherwise leftovers from one test could run in
    // the middle of the next.
    ~TabBarPresenterTest() override { qvtest::runMainQueueUntilEmpty(); }

    // Empties the shared vector in place, so the view and router keep writing to the same list.
    // Each comparison therefore covers just what happened since the previous take().
    std::vector<std::string> take() { return std::exchange(*journal, {}); }

    // Must stay declared before the view and router: members are initialised in declaration order,
    // and both initialisers copy this pointer.
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingTabBarView> view = std::make_shared<RecordingTabBarView>(journal);
    std::shared_ptr<RecordingTabBarRouter> router =
        std::make_shared<RecordingTabBarRouter>(journal);
    std::shared_ptr<QVLinkServiceImplementation> linkService =
        std::make_shared<QVLinkServiceImplementation>();
    std::shared_ptr<tabbartest::FakePushService> pushService =
        std::make_shared<tabbartest::FakePushService>();
    std::shared_ptr<tabbartest::FakeChatStorage> chatStorage =
        std::make_shared<tabbartest::FakeChatStorage>();
    std::shared_ptr<QVPersistentStorageImplementation> persistentStorage =
        std::make_shared<QVPersistentStorageImplementation>();
    std::shared_ptr<StubSettingsStorage> settings = std::make_shared<StubSettingsStorage>();
    std::shared_ptr<tabbartest::FakeDiscussHandler> discussHandler =
        std::make_shared<tabbartest::FakeDiscussHandler>();
    std::shared_ptr<QVTabBarInteractor> interactor = std::make_shared<QVTabBarInteractor>();
    std::shared_ptr<QVTabBarPresenter> presenter = std::make_shared<QVTabBarPresenter>();
};

TEST_F(TabBarPresenterTest, ConfiguringSetsUpEachTabOnceThenRoutesAndMessages) {
    // The cast settles which of the object's two protocol bases supplies the plain module input
    // pointer. The presenter still has to find the other interface at run time if it looks for it.
    view->inputs = {std::make_shared<AccountTab>(journal), std::make_shared<OtherTab>(),
                    std::static_pointer_cast<QVBookmarksMainModuleInput>(
                        std::make_shared<BookmarksAndNotificationsTab>(journal)),
                    std::make_shared<NotificationsTab>(journal)};
    presenter->configureModule();
    // Four inputs give three entries: the unknown tab is skipped, and the tab with two protocols
    // is configured once, as bookmarks.
    EXPECT_EQ(take(), (std::vector<std::string>{"configure account", "configure bookmarks",
                                                "configure notifications"}));
    // The total number of link routes registered by configuring. Adding or removing a route means
    // changing this number too.
    EXPECT_EQ(linkService->handlers().size(), 36u);
    EXPECT_EQ(chatStorage->messageHandlers.size(), 1u);
}

TEST_F(TabBarPresenterTest, ViewReadyAsksForPushesOnceAndThenRegistersEachTime) {
    // First appearance: the prompt is shown and nothing is registered yet, but the push listener
    // is already attached and pending discuss actions are handled.
    presenter->didTriggerViewReadyEvent();
    EXPECT_EQ(take(), (std::vector<std::string>{"view initial state", "push prompt"}));
    EXPECT_EQ(pushService->registrations, 0);
    EXPECT_EQ(pushService->listeners.size(), 1u);
    EXPECT_EQ(discussHandler->pendingHandled, 1);

    // Answering the prompt registers at once, without waiting for the view to become ready again.
    presenter->didTriggerPushNotificationsPermissionsEvent();
    EXPECT_EQ(pushService->registrations, 1);
    // The second time there is no prompt, and registration is repeated, taking the count from 1 to
    // 2.
    presenter->didTriggerViewReadyEvent();
    EXPECT_EQ(take(), (std::vector<std::string>{"view initial state"}));
    EXPECT_EQ(pushService->registrations, 2);
}

TEST_F(TabBarPresenterTest, ThePopoverShowsUpToFiveDistinctSenderPhotosUntilItHides) {
    // Walking the list: 1 gives a, 2 gives b, 3 has nothing unread, 4 has no photo, 5 repeats a,
    // then 6, 7 and 8 give d, e and f. That makes five, so g from chat 9 is left out. Skipped
    // chats do not use up a place.
    chatStorage->list = {unreadChat("1", 2, "unsupported://img.example/a.png"),
                         unreadChat("2", 1, "unsupported://img.example/b.png"),
                         unreadChat("3", 0, "unsupported://img.example/c.png"),
                         unreadChat("4", 1, std::nullopt),
                         unreadChat("5", 1, "unsupported://img.example/a.png"),
                         unreadChat("6", 3, "unsupported://img.example/d.png"),
                         unreadChat("7", 1, "unsupported://img.example/e.png"),
                         unreadChat("8", 1, "unsupported://img.example/f.png"),
                         unreadChat("9", 1, "unsupported://img.example/g.png")};
    presenter->didTriggerViewWillAppearEvent();
    // Has to be an ASSERT: the loop below calls front(), which is undefined on an empty vector.
    ASSERT_EQ(view->popovers.size(), 1u);
    std::vector<std::string> shown;
    for (const auto& url : view->popovers.front())
        shown.push_back(url.absoluteString());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "unsupported://img.example/a.png", "unsupported://img.example/b.png",
                         "unsupported://img.example/d.png", "unsupported://img.example/e.png",
                         "unsupported://img.example/f.png"}));

    // The first appearance also subscribes to the first page of chats, which is how later changes
    // to unread counts reach the popover.
    presenter->didTriggerViewDidAppearInitiallyEvent();
    EXPECT_EQ(chatStorage->firstPageHandlers.size(), 1u);
    // Throws away the entries so far, including "popover 5", so the next comparison sees just the
    // reaction to the new chat list.
    take();
    // One chat with zero unread messages leaves nobody to show, so the presenter asks the view to
    // hide the popover.
    presenter->didReceiveChats({unreadChat("1", 0, "unsupported://img.example/a.png")});
    EXPECT_EQ(take(), std::vector<std::string>{"hide popover"});

    // The recording view does not report back after being told to hide, so the test plays that
    // part. The report ends the first-page subscription.
    presenter->didHideNewMessagesBanner();
    EXPECT_TRUE(chatStorage->firstPageHandlers.empty());
    // The stored list still has unread chats with photos, so both calls would show the popover
    // again if the presenter did not remember that it was hidden.
    presenter->didReceiveChats(chatStorage->list);
    presenter->didTriggerViewWillAppearEvent();
    EXPECT_TRUE(take().empty()) << "once hidden, the popover stays away";
}

TEST_F(TabBarPresenterTest, ABannerNeedsAnInactiveChatAnotherSenderAndTheSetting) {
    // The interactor needs a session to know who the member is; without the profile ID "prof_me"
    // it could not recognise the member's own message.
    auto sessionStorage = std::make_shared<QVSessionStorageImplementation>();
    sessionStorage->keychainService = std::make_shared<QVKeychainServiceImplementation>();
    // A truthy result ends the test here, because the own-message case means nothing without this
    // session.
    ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(
        {{"token", "t"}, {"profile", {{"unique_id", "prof_me"}}}}));
    interactor->sessionStorage = sessionStorage;
    struct Case {
        std::string name;
        std::string activeChat;
        std::string sender;
        bool setting;
        bool banner;
    };
    // The first case meets all conditions, and each later one breaks exactly one of them: the
    // active chat, the sender, then the setting. A failure therefore points to a single rule.
    for (const auto& c : std::vector<Case>{
             {"another member's message", "", "prof_other", true, true},
             {"the chat on screen", "chat_1", "prof_other", true, false},
             {"the member's own message", "", "prof_me", true, false},
             {"chat notifications off", "", "prof_other", false, false},
         }) {
        SCOPED_TRACE(c.name);
        chatStorage->activeChatID = c.activeChat;
        settings->chatNotifications = c.setting;
        // The message is in "chat_1" in all cases, so the second case is the one where the active
        // chat matches it.
        presenter->didReceiveChatMessageOnline(messageIn("chat_1", c.sender), true);
        EXPECT_EQ(take(), c.banner ? std::vector<std::string>{"banner chat_1"}
                                   : std::vector<std::string>{});
    }
    (void)sessionStorage->resetCurrentSession();
}

TEST_F(TabBarPresenterTest, ATappedBannerReplacesTheConversationAnEarlierBannerOpened) {
    // Only these two chats can be found by ID; a tap for any other ID has no chat to open.
    chatStorage->list = {unreadChat("chat_1", 1, std::nullopt),
                         unreadChat("chat_2", 1, std::nullopt)};
    // With no earlier conversation there is nothing to close, and the chat opens with animation.
    presenter->didTapNotificationViewWithMessage(messageIn("chat_1", "prof_other"));
    EXPECT_EQ(take(), std::vector<std::string>{"banner chat animated chat_1"});
    auto first = std::make_shared<ConversationInput>();
    // Plays the router's part by reporting the opened module. From here the presenter knows a
    // conversation that a later tap must close first.
    router->chatCompletions.back()(first);

    presenter->didTapNotificationViewWithMessage(messageIn("chat_2", "prof_other"));
    // The replacement is done without animation on both sides, and the close has to come before
    // the new chat.
    EXPECT_EQ(take(), (std::vector<std::string>{"close chat", "banner chat chat_2"}));

    // The old conversation is closed even though the tapped chat is not found. The completion for
    // chat_2 was not called, so the presenter still refers to the first input.
    presenter->didTapNotificationViewWithMessage(messageIn("chat_unknown", "prof_other"));
    EXPECT_EQ(take(), std::vector<std::string>{"close chat"});
    // Drops the test's reference. The next tap logs no close, which requires that the presenter
    // does not keep a closed conversation's module alive.
    first.reset();
    presenter->didTapNotificationViewWithMessage(messageIn("chat_unknown", "prof_other"));
    EXPECT_TRUE(take().empty());
}

// Dismissal counts as finished throughout, so anything that shows up late was put off to the main
// queue and was not held back by the view.
TEST_F(TabBarPresenterTest, RequestsSwitchTabsOrOpenAtOnceOrOnTheNextTurn) {
    struct Case {
        std::string name;
        std::function<void(QVTabBarPresenter&)> request;
        // Entries expected by the time the request returns, before the main queue has run.
        std::vector<std::string> atOnce;
        // Entries expected after the main queue has run; an empty list also proves that nothing
        // more was opened late.
        std::vector<std::string> nextTurn;
    };
    const std::vector<std::string> none;
    // The timing differs by kind of request. News by slug opens at once, while news by ID logs
    // "dismiss" first and opens a turn later. Tab switches pop to the tab bar before dismissing,
    // and the account editor also selects its tab before opening on the next turn.
    for (const auto& c : std::vector<Case>{
             {"account tab",
              [](auto& p) { p.didRequestAccountModule(); },
              {"pop to tab bar", "dismiss", "tab account"},
              none},
             {"contacts tab",
              [](auto& p) { p.didRequestContactsModule(); },
              {"pop to tab bar", "dismiss", "tab contacts"},
              none},
             {"account editor",
              [](auto& p) { p.didRequestAccountEditWithUser(nullptr); },
              {"pop to tab bar", "dismiss", "tab account"},
              {"account editor"}},
             {"phone number",
              [](auto& p) { p.didRequestAttachPhoneNumber(); },
              {"dismiss", "phone number"},
              none},
             {"search", [](auto& p) { p.didRequestSearch(); }, {"dismiss"}, {"search"}},
             {"news by id",
              [](auto& p) { p.didRequestNewsWithUniqueID("news_1"); },
              {"dismiss"},
              {"NEWS id news_1"}},
             {"news by slug",
              [](auto& p) { p.didRequestNewsWithSlug("investment-news/x"); },
              {"dismiss", "NEWS slug investment-news/x"},
              none},
             {"syndicate by id",
              [](auto& p) { p.didRequestSyndicateWithUniqueID("syndicate_4"); },
              {"dismiss"},
              {"SYNDICATE id syndicate_4"}},
             {"chat",
              [](auto& p) { p.didRequestChat(unreadChat("c", 0, std::nullopt)); },
              {"dismiss"},
              {"chat c"}},
             {"chat by slug",
              [](auto& p) { p.didRequestChatWithSlugFeedObject("messages/chat_a", nullptr); },
              {"dismiss", "chat by slug messages/chat_a"},
              none},
             {"chat with member",
              [](auto& p) { p.didRequestChatWithUserIDFeedObject("prof_7", nullptr); },
              {"dismiss"},
              {"chat with member prof_7"}},
             {"discuss",
              [](auto& p) { p.didRequestDiscussWithFeedObject(nullptr); },
              {"dismiss", "chats list"},
              none},
         }) {
        SCOPED_TRACE(c.name);
        c.request(*presenter);
        // Must be read before the queue runs: draining first would merge both phases, and a
        // deferred opening would look immediate.
        EXPECT_EQ(take(), c.atOnce);
        qvtest::runMainQueueUntilEmpty();
        EXPECT_EQ(take(), c.nextTurn);
    }
}

TEST_F(TabBarPresenterTest, AnOpeningWaitsForADismissalThatIsUnderWay) {
    // The view now holds blocks back, so both the immediate and the deferred kind of request have
    // to wait.
    view->dismissing = true;
    presenter->didRequestNewsWithSlug("investment-news/x");
    presenter->didRequestEventWithUniqueID("event_1");
    // Running the queue lets the request by ID use up its extra turn and reach the view's waiting
    // list. Both dismissals are logged, but neither opening is.
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(take(), (std::vector<std::string>{"dismiss", "dismiss"}));
    // Moves the list out before looping, so a block that asked to wait again would be added to the
    // emptied member and not to the vector being walked. Running in stored order keeps the order
    // of the requests.
    for (auto& block : std::exchange(view->waitingForDismissal, {}))
        block();
    // The event opens without another run of the queue, so its extra turn comes before the wait
    // for the dismissal, not after it.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"NEWS slug investment-news/x", "EVENT id event_1"}));
}

TEST_F(TabBarPresenterTest, GoingAwayRemovesTheRoutesThePushListenerAndTheChatSubscriptions) {
    presenter->configureModule();
    presenter->didTriggerViewReadyEvent();
    // Queued work may still hold the presenter, so it is finished first; otherwise the reset below
    // might not destroy it.
    qvtest::runMainQueueUntilEmpty();
    // Releases the fixture's pointer. The interactor is still held by the fixture, so the clean-up
    // checked below has to start from the presenter's destruction, not the interactor's.
    presenter.reset();
    EXPECT_TRUE(linkService->handlers().empty());
    EXPECT_TRUE(pushService->listeners.empty());
    // The comparison is exact: stopping comes before the reset, each happens once, and configuring
    // or becoming ready must not have added entries of its own.
    EXPECT_EQ(chatStorage->calls, (std::vector<std::string>{"stop everything", "reset"}));
}

} // namespace
