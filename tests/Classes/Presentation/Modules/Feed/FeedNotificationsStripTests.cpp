/*
 * Runs the notification strip from end to end: notices become cards in a real table, a tapped
 * button goes through the presenter and interactor, and HTTP requests reach a loopback server. The
 * fixture builds the services from the container, with the keychain and error log replaced, and
 * records the strip's reports in a fake feed. A typical test calls show, taps a card, runs the
 * main loop until a condition holds, and then compares the cards left, the feed's records and the
 * requests received. Answers arrive later on the main loop, so checks that something did not
 * happen first drain the queue.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Assembly/QVFeedNotificationsSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The feed as the strip's output: records what it hears and answers whether a link opened.
class FeedNotificationsStripFeed final : public QVFeedNotificationsModuleOutput {
public:
    // The answer given to the next link action. True tells the strip that something opened, and
    // the card may go; false keeps the card.
    bool opens = true;
    std::vector<std::shared_ptr<QVNotificationAction>> followed;
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> cleared;
    // An entry is empty when the server accepted the action without sending a message.
    std::vector<std::optional<std::string>> completed;
    std::vector<std::pair<std::optional<std::string>, QVError>> failed;

    void moduleFeedNotificationsDidSelectCollectionViewCellWithObject(
        Strip&, const std::shared_ptr<QVNotification>&) override {}
    bool moduleFeedNotificationsDidSelectCollectionViewCellActionWithObjectFromNotification(
        Strip&, const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>&) override {
        followed.push_back(action);
        return opens;
    }
    void moduleFeedNotificationsDidClearNotificationsQueueInSectionItem(
        Strip&, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) override {
        cleared.push_back(sectionItem);
    }
    void moduleFeedNotificationsDidCompleteActionWithMessage(
        Strip&, const std::optional<std::string>& message) override {
        completed.push_back(message);
    }
    void moduleFeedNotificationsDidFailActionWithMessageError(
        Strip&, const std::optional<std::string>& message, const QVError& error) override {
        failed.emplace_back(message, error);
    }
};

// Success is told by the body and not by the HTTP status, so a refusal is also served with status
// 200. An empty message leaves the key out altogether, which the strip reports as no message and
// not as an empty one.
std::string feedNotificationsStripEnvelope(bool success, const std::string& message = "") {
    nlohmann::json answer = {{"status", {{"isSuccess", success}}}};
    if (!message.empty()) answer["status"]["message"] = message;
    return answer.dump();
}

// The strip on the real container and services, shown in a table in a window, against a loopback
// server that speaks the API.
class FeedNotificationsStripTest : public testing::Test {
protected:
    // The order matters: the overrides must be filled before the container is built with them, the
    // base addresses must be set before anything is requested, and the window must be visible
    // before a test lays out the table.
    FeedNotificationsStripTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = qvtest::TestEnvironment::home() / "strip" / test->name();
        // Each test has its own folder, emptied here, so keychain entries left by an earlier run
        // cannot change the result. Removing a folder that does not exist is not an error.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain = std::make_shared<platform::Keychain>(folder_ / "keychain.json");
        platform::DefinitionOverrides overrides;
        overrides.replace(&QVServicesAssembly::keychainService, keychainService);
        overrides.replace(&QVServicesAssembly::crashlyticsErrorLogsService,
                          std::make_shared<presentationtest::RecordingErrorLogsService>());
        container = std::make_unique<platform::Container>(
            std::vector{
                platform::AssemblyClass::of<QVServicesAssembly>(),
                platform::AssemblyClass::of<QVFeedNotificationsAssembly>(),
                platform::AssemblyClass::of<QVFeedNotificationsSubmoduleAssembly>(),
                platform::AssemblyClass::of<QVFeedNotificationsBaseTableViewCellItemAssembly>()},
            overrides);
        // The request creator and the interactor each hold the API's base address, so both are
        // pointed at the loopback server, whose port is known only now that it is running.
        std::dynamic_pointer_cast<QVRequestCreatorImplementation>(
            container->assembly<QVServicesAssembly>()->requestCreator())
            ->baseURLString = apiBaseURL();
        strip =
            container->assembly<QVFeedNotificationsAssembly>()->presenterFeedNotificationsModule();
        std::dynamic_pointer_cast<QVFeedNotificationsInteractor>(strip->interactor)
            ->apiBaseURLString = apiBaseURL();
        strip->moduleOutput = feed;
        window->addSubview(table);
        window->makeKeyAndVisible();
        // A card that leaves the strip is followed by a DELETE for its id. Every test gets an
        // accepting answer for any id, and those that care look the request up with requestsTo.
        server.route("DELETE", "/api/v1/notifications/*", 200,
                     feedNotificationsStripEnvelope(true));
    }
    ~FeedNotificationsStripTest() override {
        // Work still queued may refer to the strip, the table or the feed, so it is run here,
        // while the members exist. They are destroyed only after this body ends.
        qvtest::runMainQueueUntilEmpty();
        window->setHidden(true);
    }

    std::string apiBaseURL() const { return server.baseURL() + "api/v1/"; }

    // Makes a notice with exactly one action, so its card has one button to tap. Without apiURL
    // the action has no address at all, which suits link actions and cards that are never tapped.
    std::shared_ptr<QVNotification> notification(const std::string& id, int32_t behavior,
                                                 int32_t type,
                                                 std::optional<std::string> apiURL = std::nullopt) {
        auto action = std::make_shared<QVNotificationAction>();
        action->behavior = behavior;
        action->actionType = type;
        action->title = "Go";
        if (apiURL) action->apiURL = platform::URL::parse(*apiURL);
        auto made = std::make_shared<QVNotification>();
        made->uniqueID = id;
        made->content = std::make_shared<QVNotificationContent>();
        made->content->title = "Notice " + id;
        made->actions = std::vector{action};
        return made;
    }

    // Must come before row, cards, card or tapFirstButton, since they all read the section set
    // here. A second call replaces the section and with it the earlier cards. The layout pass
    // creates the cells that card looks up.
    void show(const std::vector<std::shared_ptr<QVNotification>>& notifications) {
        section = strip->sectionItemWithCellItemsFromObjects(notifications);
        tableManager->setSectionItems({section});
        table->layoutIfNeeded();
    }
    // The strip's section has its cards inside a single row, at index 0. That row stays in the
    // section even when its last card has gone, so cards can still be called then and returns an
    // empty list.
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem> row() const {
        return std::dynamic_pointer_cast<QVFeedNotificationsBaseTableViewCellItem>(
            section->cellItems().at(0));
    }
    // Reads the section's items and not the views, so cards scrolled out of sight are counted too.
    // The notices come back as the same pointers, and comparing the result with a vector checks
    // identity and order, not equal contents.
    std::vector<std::shared_ptr<QVNotification>> cards() const {
        std::vector<std::shared_ptr<QVNotification>> shown;
        for (const auto& item : row()->sectionItem->cellItems())
            shown.push_back(
                std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>(
                    item)
                    ->object);
        return shown;
    }
    // Gives null if the row or the card has no cell at the moment. The inner layout pass is needed
    // because cards may have been added or removed since the collection last placed its cells.
    std::shared_ptr<QVFeedNotificationsSubmoduleBaseCollectionViewCell> card(int64_t index) const {
        auto rowCell = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(
            table->cellForRowAtIndexPath({0, 0}));
        if (!rowCell) return nullptr;
        rowCell->collectionView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
            rowCell->collectionView()->cellForItemAtIndexPath({0, index}));
    }
    // Falls back to the cancel button when the card has no entry in buttons(). The asserts leave
    // only this helper: after a failed one the test itself goes on, with no tap sent.
    void tapFirstButton(int64_t cardIndex) {
        auto shown = card(cardIndex);
        ASSERT_TRUE(shown);
        auto button = shown->buttons().empty() ? shown->cancelButton() : shown->buttons().front();
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    }
    // Counts exact matches of method and path, adding 1 or 0 for each request. The trailing slash
    // is part of the path; the query is held apart and is not compared.
    size_t requestsTo(const std::string& method, const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.method == method && request.path == path;
        return count;
    }

    qvtest::LoopbackServer server;
    std::unique_ptr<platform::Container> container;
    std::shared_ptr<QVFeedNotificationsPresenter> strip;
    std::shared_ptr<FeedNotificationsStripFeed> feed =
        std::make_shared<FeedNotificationsStripFeed>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
    // Built from table, so it must be declared after it: members are initialised in the order of
    // declaration.
    std::shared_ptr<KVBTableViewManager> tableManager =
        KVBTableViewManager::createWithTableView(table);
    std::shared_ptr<KVBTableViewSectionItemProtocol> section;

private:
    std::filesystem::path folder_;
};

} // namespace

TEST_F(FeedNotificationsStripTest, AnAcceptedPrimaryActionMarksTheCardOnlyOnceTheServerAgreed) {
    // The gate holds back the server's answer, which makes the state between tap and answer
    // observable. Without it the answer could arrive before the checks on the waiting card have
    // run.
    auto gate = std::make_shared<qvtest::LoopbackServer::Gate>();
    server.route(
        "POST", "/api/v1/meetings/12/accept/",
        qvtest::LoopbackServer::Answer{
            200, feedNotificationsStripEnvelope(true, "Accepted"), "application/json", {}, gate});
    // The address has a query and no trailing slash. The request that arrives is expected as
    // /api/v1/meetings/12/accept/ with an empty query, so the address is rewritten and not passed
    // on as it stands.
    auto accepted = notification("n1", QVNotificationActionBehaviorAPICall,
                                 QVNotificationActionTypePrimaryButton,
                                 apiBaseURL() + "meetings/12/accept?via=feed");
    auto other = notification("n2", QVNotificationActionBehaviorAPICall,
                              QVNotificationActionTypePrimaryButton);
    show({accepted, other});
    tapFirstButton(0);

    // The request has arrived but its answer is held, so from here to gate->open() the card must
    // be pending, with its overlay showing and no check mark.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(accepted->isOperationPending);
    EXPECT_EQ(cards().size(), 2u) << "the card waits for the server";
    auto waiting = card(0);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->loadingOverlayView()->isHidden());
    EXPECT_EQ(waiting->successView()->superview(), nullptr);

    gate->open();
    // Waits for both effects, since the card's departure and the DELETE need not be seen in the
    // same turn of the loop.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return cards().size() == 1 && requestsTo("DELETE", "/api/v1/notifications/n1/"); }));
    EXPECT_EQ(cards(), std::vector{other});
    EXPECT_EQ(feed->completed, std::vector<std::optional<std::string>>{"Accepted"});
    EXPECT_TRUE(feed->failed.empty());
    // The POST is first in the list because the DELETE is sent only after the action was accepted.
    const auto post = server.requests().front();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/api/v1/meetings/12/accept/");
    EXPECT_TRUE(post.query.empty());
    // Waited for and not checked at once, as the flag may still be set when the card has already
    // left.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return !accepted->isOperationPending; }));
}

// The card must end as it began: in the strip, not pending, overlay hidden and no check mark, so
// the user can try again. Only the server's message reaches the feed.
TEST_F(FeedNotificationsStripTest, ARefusedActionLeavesTheCardWithItsError) {
    server.route("POST", "/api/v1/meetings/12/accept/", 200,
                 feedNotificationsStripEnvelope(false, "The meeting is full"));
    auto refused =
        notification("n1", QVNotificationActionBehaviorAPICall,
                     QVNotificationActionTypePrimaryButton, apiBaseURL() + "meetings/12/accept/");
    show({refused});
    tapFirstButton(0);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !feed->failed.empty(); }));
    EXPECT_EQ(feed->failed.front().first, "The meeting is full");
    EXPECT_EQ(cards(), std::vector{refused});
    EXPECT_FALSE(refused->isOperationPending);
    auto shown = card(0);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->loadingOverlayView()->isHidden());
    EXPECT_EQ(shown->successView()->superview(), nullptr);
    // Lets any work left over from the answer run first; otherwise a late DELETE or completion
    // would slip past the checks below.
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(requestsTo("DELETE", "/api/v1/notifications/n1/"), 0u);
    EXPECT_TRUE(feed->completed.empty());
    EXPECT_TRUE(feed->cleared.empty());
}

TEST_F(FeedNotificationsStripTest, AnActionAddressOutsideTheAPIsOwnOriginIsNeverCalled) {
    const std::string port = std::to_string(server.port());
    // Each address differs from the server's in one telling way: another host, another port,
    // another name for the same machine, another scheme, or no address at all. So localhost does
    // not pass for 127.0.0.1. The second case uses port 1 unless the server itself is there, and
    // then port 2.
    const std::optional<std::string> addresses[] = {
        "https://elsewhere.example/api/v1/meetings/12/accept/",
        "http://127.0.0.1:" + std::to_string(server.port() == 1 ? 2 : 1) + "/api/v1/x/",
        "http://localhost:" + port + "/api/v1/x/",
        "ftp://127.0.0.1:" + port + "/api/v1/x/",
        std::nullopt,
    };
    for (const auto& address : addresses) {
        // The record is emptied on each pass, so the size check below counts this address's
        // failure alone.
        feed->failed.clear();
        auto refused = notification("n1", QVNotificationActionBehaviorAPICall,
                                    QVNotificationActionTypePrimaryButton, address);
        show({refused});
        tapFirstButton(0);
        qvtest::runMainQueueUntilEmpty();
        ASSERT_EQ(feed->failed.size(), 1u) << address.value_or("no address");
        EXPECT_TRUE(
            feed->failed.front().second.is(QVFeedNotificationsInteractor::kErrorDomain,
                                           QVFeedNotificationsInteractor::kRefusedURLErrorCode));
        EXPECT_FALSE(feed->failed.front().first.value_or("").empty());
        EXPECT_EQ(cards(), std::vector{refused});
        EXPECT_FALSE(refused->isOperationPending);
    }
    // Checked once after the loop: over all five addresses neither the action nor a DELETE was
    // sent.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(FeedNotificationsStripTest, ALinkActionRemovesTheCardOnlyWhenSomethingOpened) {
    auto link = notification("n1", QVNotificationActionBehaviorInternalRedirect,
                             QVNotificationActionTypePrimaryButton);
    auto second = notification("n2", QVNotificationActionBehaviorInternalRedirect,
                               QVNotificationActionTypeSecondaryButton);
    show({link, second});
    // The feed is told of the action but opens nothing. The card stays, and its button can be
    // tapped again below.
    feed->opens = false;
    tapFirstButton(0);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(feed->followed.size(), 1u);
    EXPECT_EQ(cards(), (std::vector{link, second}));
    EXPECT_EQ(server.requestCount(), 0u);

    // With something opened, the card goes within the tap itself; no loop is run before the check.
    // Only the DELETE comes later, and its answer is not needed for the card to go.
    feed->opens = true;
    tapFirstButton(0);
    EXPECT_EQ(cards(), std::vector{second}) << "the card leaves at once";
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return requestsTo("DELETE", "/api/v1/notifications/n1/") == 1; }));
    EXPECT_TRUE(feed->cleared.empty());
}

// An empty strip must be reported once, although the card is dealt with twice: when the action
// succeeds and when the DELETE is answered. The second time there is no card left to remove, so
// nothing must be reported.
TEST_F(FeedNotificationsStripTest, TheLastCardLeavingClearsTheStripOnce) {
    server.route("POST", "/api/v1/later/", 200, feedNotificationsStripEnvelope(true));
    auto only = notification("n1", QVNotificationActionBehaviorAPICall,
                             QVNotificationActionTypeSecondaryButton, apiBaseURL() + "later");
    show({only});
    tapFirstButton(0);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !feed->completed.empty(); }));
    EXPECT_EQ(feed->completed.front(), std::nullopt);
    EXPECT_TRUE(cards().empty());
    ASSERT_EQ(feed->cleared.size(), 1u);
    // The feed gets the very section that show built, which lets it find what to take out of its
    // table.
    EXPECT_EQ(feed->cleared.front(), section);
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return requestsTo("DELETE", "/api/v1/notifications/n1/") == 1; }));
    qvtest::runMainQueueUntilEmpty();
    EXPECT_EQ(feed->cleared.size(), 1u) << "the delete's answer finds no card";
}

TEST_F(FeedNotificationsStripTest, AddedCardsGoFirstAndOnlyTheVeryObjectIsRemoved) {
    auto first = notification("n1", QVNotificationActionBehaviorAPICall,
                              QVNotificationActionTypePrimaryButton);
    show({first});
    auto newer = notification("n2", QVNotificationActionBehaviorAPICall,
                              QVNotificationActionTypePrimaryButton);
    auto newest = notification("n3", QVNotificationActionBehaviorAPICall,
                               QVNotificationActionTypePrimaryButton);
    // The new notices go in front as a block and keep their own order: {n2, n3} before n1 gives
    // n2, n3, n1, not n3, n2, n1.
    strip->addNotifications({newer, newest});
    EXPECT_EQ(cards(), (std::vector{newer, newest, first}));
    auto lookalike = notification("n1", QVNotificationActionBehaviorAPICall,
                                  QVNotificationActionTypePrimaryButton);
    // This notice has the id n1, just like a card in the strip, but is another object. Removal
    // goes by pointer and not by id, so all three cards stay.
    strip->removeNotification(lookalike);
    EXPECT_EQ(cards().size(), 3u);
    strip->removeNotification(newest);
    EXPECT_EQ(cards(), (std::vector{newer, first}));
    EXPECT_TRUE(feed->cleared.empty());
}
