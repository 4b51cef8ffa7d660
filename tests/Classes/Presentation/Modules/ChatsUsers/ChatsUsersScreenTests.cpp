/*
 * Runs the people picker end to end: the real storyboards, router and chat storage talk to a
 * loopback server whose routes serve the chats. A test first sets up the routes, then opens a
 * conversation and from it the picker, either by the add button (creating a group) or by a segue
 * (handing picks back to an output object). Its helpers tap, type and scroll as a user would and
 * pump the main loop until rows, requests or spinners reach the expected state. Gates hold chosen
 * answers back, so that the state while a request is pending, or an answer that comes too late,
 * can be checked.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Router/QVChatsUsersRouter.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/DataDisplayManager/QVChatsUsersDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextField.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chatsuserstest {

using qvtest::LoopbackServer;

constexpr const char* kListPath = "/api/v1/messenger/list2/";
constexpr const char* kGroupPath = "/api/v1/messenger/group/";

// The identifier doubles as displayTimeMicro, the value the server route uses as its paging
// cursor, so identifiers must be unique within a list. The recipient follows from it too: "b"
// gives "prof_b", the form in which picks are handed back.
nlohmann::json userChat(const std::string& id, const std::string& name, int unread = 0) {
    return {{"chatId", id},
            {"displayName", name},
            {"displayTimeMicro", id},
            {"newMessageCount", unread},
            {"recepientProfileId", "prof_" + id}};
}

// A group has no single peer, so the recipient is erased and not just left over from the
// one-to-one form.
nlohmann::json groupChat(const std::string& id, const std::string& name) {
    auto json = userChat(id, name);
    json["isGroupChat"] = true;
    json.erase("recepientProfileId");
    return json;
}

// By its fields this is an ordinary one-to-one chat apart from the recipient, so a list that
// leaves it out must be looking at that recipient.
nlohmann::json conciergeChat() {
    auto json = userChat("q", "Quovana Concierge");
    json["recepientProfileId"] = "prof_qvconcierge";
    return json;
}

// Three padded digits keep the identifiers equally long for up to 1000 chats. The search test
// relies on it: "Member u00" matches u000 to u009, exactly ten names.
std::vector<nlohmann::json> manyUsers(size_t count) {
    std::vector<nlohmann::json> all;
    for (size_t index = 0; index < count; ++index) {
        char id[32];
        std::snprintf(id, sizeof id, "u%03zu", index);
        all.push_back(userChat(id, std::string("Member ") + id));
    }
    return all;
}

// Records what the picker hands back, in order.
class PickerOutput final : public QVChatsUsersModuleOutput {
public:
    void didSelectChatUsersWithIDs(const std::vector<std::string>& ids) override {
        picked.push_back(ids);
    }
    void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) override {
        created.push_back(chat);
    }

    std::vector<std::vector<std::string>> picked;
    std::vector<std::shared_ptr<QVChat>> created;
};

// The picker on the application's storyboards and assemblies, opened from a one-to-one
// conversation as the new-message banner shows it, against the loopback server.
class ChatsUsersTest : public liststest::ListsTabFixture {
protected:
    using GateFor = std::function<std::shared_ptr<LoopbackServer::Gate>(const std::string& query)>;

    // The settings answer turns group chats on, which the conversation needs before it offers its
    // add button. The history answer lets the conversation with "b" load as an empty one.
    ChatsUsersTest() {
        server.route("POST", "/api/v1/settings/all-configs/", 200,
                     ok({{"messenger_config", {{"preferences", {{"isGroupEnabled", true}}}}}}));
        server.route("GET", "/api/v1/messenger/history/b/", 200,
                     ok({{"messages", nlohmann::json::array()}}));
    }
    // This body runs before the members and the base fixture are destroyed, so the server and
    // services still exist while the storage drops its alert service, stops listening and clears
    // its state.
    ~ChatsUsersTest() override {
        storage_->alertService = nullptr;
        storage_->stopListenEverything();
        storage_->reset();
    }

    // Pages by "from" (the last chat's cursor), filtered by "q" on the names; a gate may hold
    // the answers of a query.
    void serveChats(std::vector<nlohmann::json> all, GateFor gateFor = nullptr) {
        // The handler copies the list and the gate function, so both outlive this call. Calling
        // serveChats again later in a test gives the following requests other answers.
        server.route("GET", kListPath, [all, gateFor](const auto& request) {
            const std::string query = request.param("q");
            // The match is a case-sensitive substring search on the name: "O" finds names with a
            // capital O anywhere, and "Od" narrows them further. Paging then runs over the
            // matches, not over the full list.
            std::vector<nlohmann::json> matching;
            for (const auto& item : all) {
                if (query.empty() || item.value("displayName", "").find(query) != std::string::npos)
                    matching.push_back(item);
            }
            size_t start = 0;
            // The page starts after the chat the cursor names. With 60 chats the first page is
            // u000 to u049; a cursor of u049 stops the loop at 49, the extra step makes it 50, and
            // the next page holds u050 to u059. An unknown cursor runs past the end and gives an
            // empty page.
            if (const std::string from = request.param("from"); !from.empty()) {
                while (start < matching.size() && matching[start]["displayTimeMicro"] != from)
                    ++start;
                ++start;
            }
            std::vector<nlohmann::json> page;
            for (size_t index = start; index < matching.size() && page.size() < 50; ++index)
                page.push_back(matching[index]);
            LoopbackServer::Answer answer;
            // Without a gate function, or when it returns null for this query, the answer carries
            // no gate and is not held back.
            if (gateFor) answer.gate = gateFor(query);
            answer.body = envelope(true, {{"chats", page}, {"newMessages", 0}});
            return answer;
        });
    }
    // The new group's answer waits for the gate.
    void serveGroupCreation(const std::shared_ptr<LoopbackServer::Gate>& gate) {
        server.route("POST", kGroupPath, [gate](const auto&) {
            LoopbackServer::Answer answer;
            answer.gate = gate;
            answer.body = envelope(true, {{"chat",
                                           {{"chatId", "g9"},
                                            {"displayName", "Bertil, Odalys"},
                                            {"isGroupChat", true},
                                            {"displayTimeMicro", "g9"}}}});
            return answer;
        });
        // The created group has identifier g9, and opening it loads that chat's history, so this
        // route belongs to the same setup.
        server.route("GET", "/api/v1/messenger/history/g9/", 200,
                     ok({{"messages", nlohmann::json::array()}}));
    }

    // The conversation with Bertil, as the new-message banner opens it: the "Chat" scene of the
    // "Chats" storyboard at the root of the application's navigation.
    void openConversation() {
        // The input is configured before the window puts the conversation on screen, so the scene
        // appears with its chat already set. The fatal checks end this helper alone, which is why
        // its callers test HasFatalFailure before they go on.
        auto chat = std::make_shared<QVChat>();
        chat->uniqueID = "b";
        chat->displayName = "Bertil Sandquell";
        chat->recepientProfileID = "prof_b";
        conversation = std::dynamic_pointer_cast<QVChatViewController>(
            platform::Storyboard::storyboardWithName(QVBaseRouter::kChatsStoryboardName)
                ->instantiateViewControllerWithIdentifier(QVBaseRouter::kChatRestorationId));
        ASSERT_TRUE(conversation);
        auto input = std::dynamic_pointer_cast<QVChatModuleInput>(conversation->moduleInput);
        ASSERT_TRUE(input);
        input->configureModuleWithChatModally(chat, true);
        window = std::make_unique<presentationtest::NavigationWindow>(
            conversation, std::make_shared<QVNavigationController>());
        navigation = window->navigation;
    }
    // The conversation's add-people button, once group chats are known to be on.
    void openPickerFromConversation() {
        openConversation();
        ASSERT_FALSE(HasFatalFailure());
        // The conversation sets its bar again as its chat and settings arrive: the finger taps the
        // add button shown at the time, until the picker opens.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            // The item and its button are looked up again on each turn of the loop, since either
            // may have been replaced since the last one. No button yet simply means another turn.
            auto add = barButton(conversation->navigationItem()->rightBarButtonItem());
            if (add) tap(add);
            return std::dynamic_pointer_cast<QVChatsUsersViewController>(
                       navigation->topViewController()) != nullptr;
        })) << "the one-to-one chat's add button opens no picker";
        waitForPicker();
    }
    // The picker as the group settings open it: members greyed, nothing created.
    void openPickerForGroup(const std::vector<std::string>& memberIDs) {
        openConversation();
        ASSERT_FALSE(HasFatalFailure());
        pickForGroup(memberIDs);
    }
    void pickForGroup(const std::vector<std::string>& memberIDs) {
        // The arguments list the members to grey, switch group creation off and leave the title to
        // the picker, which then shows "Contacts". The closure returns the recording output, so
        // the picks arrive there. This can be called twice in one test, as it reuses the
        // conversation already open.
        QVModuleOpener::performSegue<QVChatsUsersModuleInput>(
            conversation, "show_chats_users",
            [this, memberIDs](const std::shared_ptr<QVChatsUsersModuleInput>& input) {
                input->configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
                    memberIDs, false, std::nullopt);
                return std::static_pointer_cast<platform::ModuleOutput>(output);
            });
        waitForPicker();
    }
    void waitForPicker() {
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            // The picker is taken from the top of the navigation on each opening, so after a
            // second one the helpers act on the new screen and not on the closed one.
            picker = std::dynamic_pointer_cast<QVChatsUsersViewController>(
                navigation->topViewController());
            return picker != nullptr;
        })) << "the picker did not open";
        settlePicker();
    }

    // The button the bar shows now for the top screen's item.
    std::shared_ptr<platform::View>
    barButton(const std::shared_ptr<platform::BarButtonItem>& item) const {
        if (!item) return nullptr;
        // The bar makes its buttons anew when it lays out: the finger aims at the ones shown.
        if (window) window->window->layoutIfNeeded();
        auto bar = navigation->navigationBar();
        bar->layoutIfNeeded();
        for (const auto& view : bar->subviews()) {
            auto button = std::dynamic_pointer_cast<platform::BarButton>(view);
            // Buttons are matched by the identity of their item, so one that belongs to another
            // screen's item does not count, nor does a hidden one.
            if (button && !button->isHidden() && button->item() == item) return view;
        }
        return nullptr;
    }
    // Returns false when the bar shows no such button or the tap did not land; tests assert the
    // result so that a missed tap fails where it happens.
    bool tapDone() {
        auto button = barButton(picker->navigationItem()->rightBarButtonItem());
        const bool tapped = button && tap(button);
        drain();
        return tapped;
    }

    // Either control may be absent and then counts as idle. Both have to be checked because a
    // first load and a next page turn different spinners.
    bool loading() const {
        auto pull = RefreshControls::pullToRefreshControl(*picker->tableView());
        auto more = RefreshControls::infiniteScrollingRefreshControl(*picker->tableView());
        return (pull && pull->isLoading()) || (more && more->isLoading());
    }
    // Until the list shows that many rows and no spinner turns.
    void waitForRows(size_t count) {
        // The row count alone is not enough: it can already be right while a reload is running
        // that will replace the rows. A timeout ends this helper and prints the count reached, but
        // the test itself continues.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            return names().size() == count && !loading();
        })) << names().size()
            << " rows";
    }
    void settlePicker() {
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            return !loading();
        })) << "a spinner of the picker keeps turning";
        drain();
    }
    // Reads the manager's items and not the visible cells, so rows outside the screen count as
    // well. The spacer is skipped, which makes index 0 the first chat.
    std::vector<std::shared_ptr<QVChatTableViewCellItem>> rows() const {
        std::vector<std::shared_ptr<QVChatTableViewCellItem>> found;
        auto manager = picker->dataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return found;
        for (const auto& item : manager->sectionItems().front()->cellItems()) {
            if (auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item))
                found.push_back(row);
        }
        return found;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& row : rows())
            found.push_back(row->object->displayName.value_or(""));
        return found;
    }
    // Gives the table's row number, spacer included, so it is one higher than the index in rows()
    // while a spacer is shown. A name that is not listed gives -1.
    int64_t rowOf(const std::string& name) const {
        auto manager = picker->dataDisplayManager->tableViewManager();
        const auto& items = manager->sectionItems().front()->cellItems();
        for (size_t index = 0; index < items.size(); ++index) {
            auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[index]);
            if (row && row->object->displayName == name) return static_cast<int64_t>(index);
        }
        return -1;
    }
    // Taps the row as the member does: scrolled into view, at its centre.
    bool tapRow(const std::string& name) {
        const auto path = platform::IndexPath::indexPathForRowInSection(rowOf(name), 0);
        auto table = picker->tableView();
        // A table returns cells just for rows on screen, so the row is scrolled into view without
        // animation and the table laid out before its cell is asked for.
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath(path);
        const bool tapped = cell && tap(cell);
        drain();
        return tapped;
    }
    std::vector<std::string> checkedNames() const {
        std::vector<std::string> found;
        for (const auto& chat : picker->dataDisplayManager->selectedObjects())
            found.push_back(chat->displayName.value_or(""));
        // Sorting makes the comparison independent of pick order. Tests that care about the order
        // read it from the group request or from the output.
        std::sort(found.begin(), found.end());
        return found;
    }
    bool isGreyed(const std::string& name) const {
        for (const auto& row : rows()) {
            if (row->object->displayName == name) return row->isDisabled;
        }
        // A name that is not in the list also gives false, so an expectation that a row is not
        // greyed means something only after the rows have been waited for.
        return false;
    }
    void type(const std::string& text) {
        auto field = picker->searchView()->searchBar()->searchTextField();
        // Characters go in one at a time with the loop drained after each, so each keystroke can
        // start its own search as it would under a finger. The text is split by bytes, so it has
        // to be ASCII.
        for (char character : text) {
            field->insertText(std::string(1, character));
            drain();
        }
    }
    void scrollToBottom() {
        auto table = picker->tableView();
        table->layoutIfNeeded();
        // The last offset is the content height less the visible height plus the bottom inset:
        // 3000 points of content in a 600-point table with an inset of 50 give 2450. A list
        // shorter than the screen would come out negative and is held at 0.
        const double end = std::max(0.0, table->contentSize().height - table->bounds().size.height +
                                             table->contentInset().bottom);
        table->setContentOffset({0, end});
        drain();
    }
    std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> found;
        for (const auto& request : server.requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Counts first pages alone, those without a cursor, so loading more rows of the same search
    // does not look like a second search.
    size_t requestsForQuery(const std::string& query) const {
        size_t count = 0;
        for (const auto& request : requestsTo(kListPath))
            count += request.param("q") == query && request.param("from").empty();
        return count;
    }
    // Reads the alert presented last; no alert and an alert without a message both give an empty
    // text.
    std::string alertMessage() const {
        auto alerts = platform::AlertController::presentedAlerts();
        return alerts.empty() ? "" : alerts.back()->message().value_or("");
    }

    // This initializer runs after the base fixture is constructed, so services is ready. The tests
    // need the implementation type to reach the chats and search text that the screens share.
    std::shared_ptr<QVChatStorageServiceImplementation> storage_ =
        std::dynamic_pointer_cast<QVChatStorageServiceImplementation>(
            std::static_pointer_cast<QVServicesAssembly>(services)->chatStorageService());
    std::shared_ptr<PickerOutput> output = std::make_shared<PickerOutput>();
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<QVChatViewController> conversation;
    std::shared_ptr<QVChatsUsersViewController> picker;
};

// From the conversation's add button: one-to-one chats only, the peer checked, the title the
// conversation gives; one pick is not a group; the second makes one request with both in pick
// order, the loader up and both bar buttons off meanwhile; the new group opens in place of the
// picker.
TEST_F(ChatsUsersTest, CreateGroupModeCreatesTheGroupOfThePeerAndOneMore) {
    // Five chats are served and three rows expected: the concierge and the group are left out. "o"
    // comes before "b" in the list, which later tells pick order from list order.
    serveChats({conciergeChat(), userChat("o", "Odalys Firthwood"),
                userChat("b", "Bertil Sandquell"), groupChat("g", "Deal team"),
                userChat("c", "Caspian Aldermere")});
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveGroupCreation(gate);
    openPickerFromConversation();
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Odalys Firthwood", "Bertil Sandquell",
                                                 "Caspian Aldermere"}));
    EXPECT_EQ(checkedNames(), std::vector<std::string>{"Bertil Sandquell"});
    EXPECT_EQ(picker->navigationItem()->title(), "Create group");

    // At this point just the peer is checked, so the tap must bring the alert and send no request.
    ASSERT_TRUE(tapDone());
    drain();
    EXPECT_EQ(alertMessage(), "Select at least 2 users");
    EXPECT_TRUE(requestsTo(kGroupPath).empty());
    // A presented alert covers the picker, so it has to be dismissed before the next row can be
    // tapped.
    for (const auto& alert : platform::AlertController::presentedAlerts())
        alert->dismissViewControllerAnimated(false);
    drain();

    ASSERT_TRUE(tapRow("Odalys Firthwood"));
    EXPECT_EQ(checkedNames(), (std::vector<std::string>{"Bertil Sandquell", "Odalys Firthwood"}));
    ASSERT_TRUE(tapDone());
    // Waits for the request to reach the server, not for its answer. The gate is still closed, so
    // the loader and the disabled buttons are checked while creation is pending.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return requestsTo(kGroupPath).size() == 1; }));
    drain();
    EXPECT_FALSE(picker->loaderView()->isHidden());
    EXPECT_FALSE(picker->navigationItem()->rightBarButtonItem()->isEnabled());
    EXPECT_FALSE(picker->navigationItem()->leftBarButtonItem()->isEnabled());
    // The peer was checked on opening and "o" afterwards, so pick order gives prof_b,prof_o,
    // whereas list order would give prof_o,prof_b.
    EXPECT_EQ(requestsTo(kGroupPath).front().param("members"), "prof_b,prof_o");

    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        // The first conversation has the same type as the new one, so it must be ruled out by
        // identity.
        auto top = std::dynamic_pointer_cast<QVChatViewController>(navigation->topViewController());
        return top && top != conversation;
    })) << "the new group did not open";
    // Two controllers remain, the first conversation and the new group, so going back from the
    // group leads to the conversation and not to the picker.
    const auto stack = navigation->viewControllers();
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_TRUE(std::none_of(stack.begin(), stack.end(), [](const auto& controller) {
        return std::dynamic_pointer_cast<QVChatsUsersViewController>(controller) != nullptr;
    }));
    EXPECT_EQ(requestsTo(kGroupPath).size(), 1u);
}

// From the group settings: its members are listed greyed and take no tap; apply hands back the
// picks in pick order and closes; apply with no pick hands back an empty list.
TEST_F(ChatsUsersTest, PickModeGreysTheMembersAndHandsBackThePicksInOrder) {
    serveChats({userChat("b", "Bertil Sandquell"), userChat("c", "Caspian Aldermere"),
                userChat("o", "Odalys Firthwood"), userChat("i", "Ines Corraway")});
    openPickerForGroup({"prof_b", "prof_c"});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(4);
    EXPECT_EQ(picker->navigationItem()->title(), "Contacts");
    EXPECT_TRUE(isGreyed("Bertil Sandquell"));
    EXPECT_TRUE(isGreyed("Caspian Aldermere"));
    EXPECT_FALSE(isGreyed("Odalys Firthwood"));
    // The tap's result is ignored on purpose, since a greyed row may refuse the touch altogether.
    // What counts is that nothing gets checked.
    tapRow("Bertil Sandquell");
    EXPECT_TRUE(checkedNames().empty());

    // The picks are made against the list order, "i" before "o", so the expected prof_i, prof_o
    // cannot come from reading the rows from top to bottom.
    ASSERT_TRUE(tapRow("Ines Corraway"));
    ASSERT_TRUE(tapRow("Odalys Firthwood"));
    ASSERT_TRUE(tapDone());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return navigation->topViewController() == conversation;
    })) << "the picker did not close "
        << output->picked.size();
    ASSERT_EQ(output->picked.size(), 1u);
    EXPECT_EQ(output->picked.front(), (std::vector<std::string>{"prof_i", "prof_o"}));
    EXPECT_TRUE(requestsTo(kGroupPath).empty());

    // The second opening also shows that the earlier picks do not carry over: with no row tapped,
    // the output gets a second entry and that entry is empty.
    pickForGroup({"prof_b"});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(4);
    ASSERT_TRUE(tapDone());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return output->picked.size() == 2 && navigation->topViewController() == conversation;
    }));
    EXPECT_TRUE(output->picked.back().empty());
}

// Typing searches once per keystroke; an older text's late answer never replaces a newer one's
// and leaves no spinner turning; Cancel brings back the whole list.
TEST_F(ChatsUsersTest, SearchShowsOnlyTheAnswersOfTheLatestText) {
    // The answers to the query "O" are the ones held back; the whole list and "Od" are answered at
    // once, so the newer search overtakes the older one.
    auto slowO = std::make_shared<LoopbackServer::Gate>();
    serveChats({userChat("o", "Odalys Firthwood"), userChat("t", "Otto Brandt"),
                userChat("b", "Bertil Sandquell")},
               [slowO](const std::string& query) { return query == "O" ? slowO : nullptr; });
    openPickerForGroup({});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(3);
    ASSERT_EQ(names().size(), 3u);
    ASSERT_TRUE(tap(picker->searchView()->searchBar()));
    EXPECT_TRUE(picker->isSearchModeEnabled());
    type("O");
    // The old rows disappear as soon as the text changes, before an answer is there, and the list
    // stays empty while the gate is closed.
    EXPECT_TRUE(names().empty());
    type("d");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return names() == std::vector<std::string>{"Odalys Firthwood"} && !loading();
    }));
    // The late answer holds two chats, "o" and "t". Waiting until the storage has both proves that
    // it has arrived; without that wait the checks below could pass just because nothing had come
    // yet.
    slowO->open();
    // The storage takes the late list; the screen keeps the newer one.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return storage_->chats().size() == 2; }));
    drain();
    EXPECT_EQ(names(), std::vector<std::string>{"Odalys Firthwood"});
    EXPECT_FALSE(loading());
    EXPECT_EQ(requestsForQuery("O"), 1u);
    EXPECT_EQ(requestsForQuery("Od"), 1u);

    // The whole list was already requested on opening, so the count is taken before Cancel and
    // exactly one more is expected afterwards.
    const size_t fullLists = requestsForQuery("");
    ASSERT_TRUE(tap(picker->searchView()->cancelButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return names().size() == 3 && requestsForQuery("") == fullLists + 1;
    }));
    settlePicker();
    EXPECT_EQ(names().size(), 3u);
    EXPECT_FALSE(picker->isSearchModeEnabled());
    EXPECT_EQ(storage_->searchString(), std::nullopt);
}

// In search mode the results start right under the pinned search view, also when they fill more
// than the screen; a finger on a result's name picks the person, and Cancel brings the first row
// back under the search view.
TEST_F(ChatsUsersTest, SearchResultsStartUnderTheSearchViewAndANameTapPicksThePerson) {
    // Thirty numbered names fill more than a screen, and one further name does not contain
    // "Member", so 31 rows tell the whole list from the 30 results.
    auto all = manyUsers(30);
    all.push_back(userChat("o", "Odalys Firthwood"));
    serveChats(all);
    openPickerForGroup({});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(31);
    auto table = picker->tableView();
    auto searchView = picker->searchView();
    const auto cellOf = [&](const std::string& name) {
        const auto path = platform::IndexPath::indexPathForRowInSection(rowOf(name), 0);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<QVChatTableViewCell>(table->cellForRowAtIndexPath(path));
    };
    // Both edges are converted to window coordinates, as the table scrolls and the search view
    // does not. A row without a cell on screen gives -1, which cannot equal the search view's
    // bottom.
    const auto topOf = [&](const std::string& name) {
        auto cell = cellOf(name);
        return cell ? cell->convertRectToView(cell->bounds(), nullptr).minY() : -1.0;
    };
    const auto searchBottom = [&] {
        picker->view()->layoutIfNeeded();
        return searchView->convertRectToView(searchView->bounds(), nullptr).maxY();
    };
    EXPECT_DOUBLE_EQ(topOf("Member u000"), searchBottom());

    // The first text leaves 30 rows, more than the screen holds, and the second leaves 10. Search
    // mode stays on for the second pass, so the bar is not tapped again; the old text is deleted
    // character by character, as a user would do it.
    for (const char* text : {"Member", "Member u00"}) {
        SCOPED_TRACE(text);
        if (!picker->isSearchModeEnabled()) {
            ASSERT_TRUE(tap(searchView->searchBar()));
        }
        ASSERT_TRUE(picker->isSearchModeEnabled());
        auto field = searchView->searchBar()->searchTextField();
        while (!field->text().empty()) {
            field->deleteBackward();
            drain();
        }
        type(text);
        waitForRows(std::string(text) == "Member" ? 30 : 10);
        EXPECT_DOUBLE_EQ(topOf("Member u000"), searchBottom())
            << "the first result sits under the search view";
    }

    auto row = cellOf("Member u000");
    ASSERT_TRUE(row);
    // The finger lands on the label and not on the cell, so the touch has to pass through the
    // label to select the row.
    ASSERT_TRUE(tap(row->titleLabel()));
    EXPECT_EQ(checkedNames(), std::vector<std::string>{"Member u000"});

    ASSERT_TRUE(tap(searchView->cancelButton()));
    waitForRows(31);
    EXPECT_FALSE(picker->isSearchModeEnabled());
    EXPECT_DOUBLE_EQ(topOf("Member u000"), searchBottom());
    // The pick was made among the search results and has to survive the reload that Cancel starts.
    EXPECT_EQ(checkedNames(), std::vector<std::string>{"Member u000"});
}

// Reloaded chats come with other unread counts and last messages: the picks stay picked and the
// members stay greyed.
TEST_F(ChatsUsersTest, AReloadWithNewUnreadCountsKeepsPicksAndGreyedRows) {
    serveChats({userChat("b", "Bertil Sandquell"), userChat("o", "Odalys Firthwood"),
                userChat("c", "Caspian Aldermere")});
    openPickerForGroup({"prof_b"});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(3);
    ASSERT_TRUE(tapRow("Odalys Firthwood"));
    // Replaces the route while the picker is open. Entering search and cancelling then makes the
    // picker load the list again, now with unread counts 4, 2 and 1.
    serveChats({userChat("b", "Bertil Sandquell", 4), userChat("o", "Odalys Firthwood", 2),
                userChat("c", "Caspian Aldermere", 1)});
    ASSERT_TRUE(tap(picker->searchView()->searchBar()));
    ASSERT_TRUE(tap(picker->searchView()->cancelButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        // rows() leaves out the spacer, so index 1 is "o". Its unread count of 2 shows that the
        // new chats have replaced the old ones, which the row count of 3 could not tell.
        const auto shown = rows();
        return shown.size() == 3 && shown[1]->object->unreadMessagesCount == 2;
    }));
    settlePicker();
    EXPECT_EQ(checkedNames(), std::vector<std::string>{"Odalys Firthwood"});
    EXPECT_TRUE(isGreyed("Bertil Sandquell"));
    EXPECT_FALSE(isGreyed("Caspian Aldermere"));
    ASSERT_TRUE(tapDone());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return output->picked.size() == 1; }));
    EXPECT_EQ(output->picked.front(), std::vector<std::string>{"prof_o"});
}

// A next page that fails keeps the rows shown and stops both spinners.
TEST_F(ChatsUsersTest, AFailedNextPageKeepsTheRowsAndStopsBothSpinners) {
    // Sixty chats make two pages of 50 and 10, so there is a next page to ask for.
    serveChats(manyUsers(60));
    openPickerForGroup({});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(50);
    ASSERT_EQ(names().size(), 50u);
    // The route starts failing after the first page is shown, so the failure hits the request that
    // scrolling triggers.
    server.route("GET", kListPath, 500, envelope(false));
    const size_t before = requestsTo(kListPath).size();
    scrollToBottom();
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return requestsTo(kListPath).size() == before + 1; }));
    // A cursor in the request shows that it asked for the next page and did not reload the list
    // from the top.
    EXPECT_FALSE(requestsTo(kListPath).back().param("from").empty());
    // This wait is itself the check on the spinners: it fails if either one keeps turning after
    // the error.
    settlePicker();
    EXPECT_EQ(names().size(), 50u);
}

// Another screen's search text left on the shared list neither filters the picker's list nor
// leaves its spinner turning; signing out clears a text the picker set.
TEST_F(ChatsUsersTest, ALeftoverSearchTextGivesTheWholeListAndSignOutClearsIt) {
    serveChats({userChat("b", "Bertil Sandquell"), userChat("o", "Odalys Firthwood")});
    // The text is left in the storage before the picker opens. No served name contains "zz", so a
    // picker that used it would show no rows.
    storage_->setSearchString(std::string("zz"));
    openPickerForGroup({});
    ASSERT_FALSE(HasFatalFailure());
    waitForRows(2);
    EXPECT_EQ(names().size(), 2u);
    EXPECT_EQ(requestsForQuery("zz"), 0u);
    ASSERT_TRUE(tap(picker->searchView()->searchBar()));
    type("Od");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return names() == std::vector<std::string>{"Odalys Firthwood"};
    }));
    // The text is confirmed in the storage first; otherwise the empty value after signing out
    // could mean that it had not been set at all.
    EXPECT_EQ(storage_->searchString(), std::optional<std::string>("Od"));
    services->applicationSetupService()->performLogoutActions();
    EXPECT_EQ(storage_->searchString(), std::nullopt);
}

} // namespace chatsuserstest
