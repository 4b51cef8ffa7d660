/*
 * Drives the screen that lists chats and contacts through simulated touches, against a loopback
 * HTTP server whose answers the tests script. A test sets the routes and the address book's access
 * first, then opens the tab or the share screen, acts on it, and pumps the main loop until the
 * expected state shows or the wait gives up. Rows are read from the table managers, while taps go
 * to real cells and bar buttons. The screen and the tests work on one chat storage, so a test can
 * feed it a live message or count its handlers. Gates hold an answer back, which lets a test look
 * at the screen before the answer lands. The two parameterised suites at the end repeat one check
 * over combinations of address-book access, search and bar.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Services/Alert/QVAlertService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVContactTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVServerContactTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVContactsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewOutput.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsSwitchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Device/AddressBook.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Console.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/MessageComposeViewController.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using qvtest::LoopbackServer;

// Paging and searching of chats share this one path, told apart by the "from" and "q" parameters;
// contacts are searched on a path of their own.
constexpr const char* kChatsPath = "/api/v1/messenger/list2/";
// Both GET and POST are routed on this path, so a count of its requests has to look at the method
// when only pages matter.
constexpr const char* kContactsPath = "/api/v1/contacts/";
constexpr const char* kContactsSearchPath = "/api/v1/contacts/search/";
constexpr const char* kGroupPath = "/api/v1/messenger/group/";
// Handed to tapTab. The controller itself is found by its type in openTab, so a new order of the
// tabs would break the tap and not the lookup.
constexpr size_t kContactsTab = 2;

// Builds one chat as the list answer carries it. The id doubles as displayTimeMicro, the value the
// scripted server compares with "from", so ids must differ within a list or a page would resume at
// the wrong row. Without a partner the profile is derived from the id: chat "a" belongs to
// "prof_a", which the group tests look for in the request body.
nlohmann::json chat(const std::string& id, const std::string& name, int unread = 0,
                    const std::string& partner = "") {
    nlohmann::json json = {{"chatId", id},
                           {"displayName", name},
                           {"displayTimeMicro", id},
                           {"newMessageCount", unread},
                           {"recepientProfileId", partner.empty() ? "prof_" + id : partner}};
    return json;
}

// Ids and names count from zero: chats(99) runs from c0, "Member 0", to c98, "Member 98". The
// fiftieth chat is therefore c49, the cursor the paging test expects.
std::vector<nlohmann::json> chats(size_t count, const std::string& prefix = "c") {
    std::vector<nlohmann::json> page;
    for (size_t index = 0; index < count; ++index)
        page.push_back(chat(prefix + std::to_string(index), "Member " + std::to_string(index)));
    return page;
}

// The description serves as the phone number: contact "k2" gets "+4420k2", which the invitation
// test expects as the recipient.
nlohmann::json contact(const std::string& id, const std::string& name, bool member) {
    nlohmann::json json = {{"contactId", id}, {"displayName", name}, {"description", "+4420" + id}};
    // A contact who is no member has no profileId key at all, as opposed to an empty one.
    if (member) json["profileId"] = "prof_" + id;
    return json;
}

class SilentAlerts final : public QVAlertService {
public:
    void generateChatMessageVibrationSignal() override {}
    void generateChatMessageSoundSignal() override {}
};

// Adds to the lists fixture the scripted answers, gestures and row readers for this screen. Most
// of them go through the screen pointer, so openTab or shareFromFeed has to succeed before they
// are called.
class ContactsTabTest : public liststest::ListsTabFixture {
protected:
    // Puts the device in a known state: address book denied, texting possible, nothing sent. These
    // settings live in static or shared objects and would otherwise carry over from an earlier
    // test. The contacts route gets one member and one non-member, so both kinds of row are there.
    // A test that needs another access sets it in its own body, before the screen opens.
    ContactsTabTest() {
        platform::AddressBook::shared()->scriptAccessStatus(
            platform::AddressBookAccessStatus::Denied);
        platform::MessageComposeViewController::setCanSendText(true);
        // The list of sent messages is static as well, and the invitation test expects it to be
        // empty until the member taps Send.
        platform::MessageComposeViewController::clearSentMessages();
        serveContacts(
            {contact("k1", "Odalys Firthwood", true), contact("k2", "Nell Ashby", false)});
    }
    // Runs before the base fixture is destroyed, so the server and the other base members still
    // exist while the storage drops its alert service, stops listening and is reset.
    ~ContactsTabTest() override {
        storage()->alertService = nullptr;
        storage()->stopListenEverything();
        storage()->reset();
        // The address book is one shared object, so the scripted access is put back to "not asked
        // yet" for whatever test runs next in the process.
        platform::AddressBook::shared()->scriptAccessStatus(
            platform::AddressBookAccessStatus::NotDetermined);
    }

    // Null if the assembly's chat storage is of another class, because storage_ is filled by a
    // dynamic cast.
    std::shared_ptr<QVChatStorageServiceImplementation> storage() { return storage_; }
    // Pages by "from" (the last chat's cursor) and filtered by "q" on the names.
    void serveChats(std::vector<nlohmann::json> all, size_t pageSize = 50,
                    std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        // The lambda copies the list, the page size and the gate, since it answers long after
        // serveChats has returned. Calling serveChats again replaces the route, which is how the
        // tests let the server's list change midway.
        server.route("GET", kChatsPath, [all, pageSize, gate](const auto& request) {
            std::vector<nlohmann::json> matching;
            const std::string query = request.param("q");
            for (const auto& item : all) {
                const std::string name = item.value("displayName", "");
                // A case-sensitive substring match: "B" keeps "Bertil Sandquell" and drops
                // "Caspian Aldermere". An empty query keeps the whole list.
                if (query.empty() || name.find(query) != std::string::npos)
                    matching.push_back(item);
            }
            size_t start = 0;
            // The page starts after the chat the cursor names. For 99 chats and "c49" the loop
            // stops at index 49, the extra step makes it 50, and the page holds rows 50 to 98,
            // which is 49 chats. An unknown cursor runs past the end and yields an empty page.
            if (const std::string from = request.param("from"); !from.empty()) {
                while (start < matching.size() && matching[start]["displayTimeMicro"] != from)
                    ++start;
                ++start;
            }
            std::vector<nlohmann::json> page;
            for (size_t index = start; index < matching.size() && page.size() < pageSize; ++index)
                page.push_back(matching[index]);
            LoopbackServer::Answer answer;
            // With a gate, the answer is held until the test opens it; null is the ordinary case
            // of an immediate answer.
            answer.gate = gate;
            int64_t unread = 0;
            // The total is summed over the full list and not over the page or the matches, so it
            // is the same for each page and each search text.
            for (const auto& item : all)
                unread += item.value("newMessageCount", 0);
            answer.body = envelope(true, {{"chats", page}, {"newMessages", unread}});
            return answer;
        });
    }
    // Answers a GET with the full list at once, whatever cursor is asked for: "from" and "count"
    // both equal its size. The invite_text is what the message composer is later expected to hold.
    // Tests that page contacts replace this route with one of their own.
    void serveContacts(std::vector<nlohmann::json> all) {
        server.route("GET", kContactsPath, 200,
                     ok({{"contacts", all},
                         {"from", all.size()},
                         {"count", all.size()},
                         {"invite_text", "Join me on Quovana"}}));
    }
    // Call this before the screen opens. Starting a group depends on this setting, and
    // tapBarButton waits for the More button because it may appear only after the settings answer.
    void enableGroups() {
        server.route("POST", "/api/v1/settings/all-configs/", 200,
                     ok({{"messenger_config", {{"preferences", {{"isGroupEnabled", true}}}}}}));
    }
    // Shows the tab bar, finds the contacts screen among its controllers, chooses its tab, waits
    // for the lists to go idle and clears the snack bar. A failed ASSERT in here ends this method
    // and not the test, so callers follow it with ASSERT_FALSE(HasFatalFailure()) before they use
    // screen. Routes and address-book access must already be set, because the first requests go
    // out during the call.
    void openTab() {
        showTabBar(true);
        // A fatal failure inside showTabBar does not unwind to this method; without the check the
        // loop below would use a tab bar that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& controller : tabBar->viewControllers()) {
            if (auto tab = std::dynamic_pointer_cast<QVChatsContactsViewController>(controller))
                screen = tab;
        }
        ASSERT_TRUE(screen) << "the tab bar has no contacts tab";
        tapTab(kContactsTab);
        settleLists();
        hideFeedSnackBar();
    }
    // The fixture's feed fails, and its connection snack bar lies over the navigation bar: it is
    // waited for, as the failure may come late, and closed. The feed is answered from now on, so
    // that the snack bar's own retry does not bring it back.
    void hideFeedSnackBar() {
        // A wait that times out fails the test here. Going on would leave the snack bar free to
        // appear later and swallow a tap meant for the navigation bar.
        ASSERT_TRUE(qvtest::runMainLoopUntil([] {
            presentationtest::drainMainQueue();
            return KVBSnacks::sharedInstance()->snacksWindow() != nullptr;
        })) << "the feed's failure showed no snack bar";
        server.route("GET", "/api/v1/stream/summary/", 200,
                     ok({{"stream", nlohmann::json::array()}}));
        // One call to hide may not be enough for the window to go, so it is repeated with the
        // queue drained in between. The limit of ten keeps a snack bar that keeps coming back from
        // hanging the test; the assertion after the loop reports it instead.
        for (int attempt = 0; attempt < 10 && KVBSnacks::sharedInstance()->snacksWindow();
             ++attempt) {
            KVBSnacks::hideActiveSnackBar();
            drain();
        }
        ASSERT_FALSE(KVBSnacks::sharedInstance()->snacksWindow());
    }
    // Until no list of the screen is loading and no chats page is on its way: the tab bar asks
    // for the chats before the tab shows, and the first answer ends the spinner of both.
    void settleLists() {
        // The result is ignored on purpose of use: a list still loading when the time is up is no
        // failure here, and the test's own checks have to catch it. Pages under way are watched
        // besides the spinners, because a chats request can be running while no spinner turns.
        qvtest::runMainLoopUntil([&] {
            drain();
            return !loading(screen->chatsTableView()) && !loading(screen->contactsTableView()) &&
                   storage()->pagesUnderWay() == 0;
        });
        // One more pass, for work that was queued while the last condition came true.
        drain();
    }
    // Either control counts, the pull-to-refresh at the top or the infinite scrolling at the
    // bottom. A table that lacks one of them is idle as far as that one goes, hence the null
    // checks.
    static bool loading(const std::shared_ptr<platform::TableView>& table) {
        auto pull = RefreshControls::pullToRefreshControl(*table);
        auto more = RefreshControls::infiniteScrollingRefreshControl(*table);
        return (pull && pull->isLoading()) || (more && more->isLoading());
    }
    // The names of the chat rows, spacer left out.
    std::vector<std::string> chatNames() const {
        std::vector<std::string> names;
        // The names come from the manager's items and not from cells, so rows scrolled out of view
        // are included: after two pages all 99 names are returned, though the table shows only
        // some of them.
        auto manager = screen->chatsDataDisplayManager->tableViewManager();
        // A list that has not been built yet reads as an empty one, so waiting loops can call this
        // from the moment screen is set.
        if (!manager || manager->sectionItems().empty()) return names;
        for (const auto& item : manager->sectionItems().front()->cellItems()) {
            if (auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item))
                names.push_back(row->object->displayName.value_or(""));
        }
        return names;
    }
    // The index counts all items of the section, spacer included, because that is the row number
    // the table expects; a position in chatNames would be off by the spacer. Returns -1 for an
    // unknown name. Call it once the chats are shown, as it takes the manager and its first
    // section for granted.
    int64_t rowOfChat(const std::string& name) const {
        auto manager = screen->chatsDataDisplayManager->tableViewManager();
        const auto& items = manager->sectionItems().front()->cellItems();
        for (size_t index = 0; index < items.size(); ++index) {
            auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[index]);
            if (row && row->object->displayName == name) return static_cast<int64_t>(index);
        }
        return -1;
    }
    // Taps the row as the member does: scrolled into view, at its centre.
    bool tapRow(const std::shared_ptr<platform::TableView>& table, int64_t row) {
        // The row is centred without animation and laid out at once, because a table has cells
        // only for rows in view. Without a cell the method returns false, which the callers assert
        // on.
        const auto path = platform::IndexPath::indexPathForRowInSection(row, 0);
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath(path);
        return cell && tap(cell);
    }
    // Taps the "INVITE" button of the contact's row, scrolled into view.
    bool tapInvite(const std::string& name) {
        auto table = screen->contactsTableView();
        // Looked up at each call, since a reload may have moved the contact to another row.
        const auto path = platform::IndexPath::indexPathForRowInSection(rowOfContact(name), 0);
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<QVServerContactTableViewCell>(
            table->cellForRowAtIndexPath(path));
        // A hidden button counts as a failure, so a contact who is not offered an invitation
        // yields false and no stray tap.
        return cell && !cell->inviteButton()->isHidden() && tap(cell->inviteButton());
    }
    // The same lookup as rowOfChat, but in the list of people to tick that the share screen shows
    // for a new group. That list has its own table and display manager. Here a list that is not
    // built yet gives -1 as well.
    int64_t rowOfChatUser(const std::string& name) const {
        auto manager = screen->chatsUsersDataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return -1;
        const auto& items = manager->sectionItems().front()->cellItems();
        for (size_t index = 0; index < items.size(); ++index) {
            auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[index]);
            if (row && row->object->displayName == name) return static_cast<int64_t>(index);
        }
        return -1;
    }
    bool tapChat(const std::string& name) {
        return tapRow(screen->chatsTableView(), rowOfChat(name));
    }
    // Drags the list to its end, as a finger does, so the next page loads.
    void scrollToBottom(const std::shared_ptr<platform::TableView>& table) {
        // The end is worked out from contentSize, so rows that have just arrived must be laid out
        // first.
        table->layoutIfNeeded();
        // The largest resting offset is the content height less the visible height, plus the
        // bottom inset. For example, content of 3000 in a table 600 high with an inset of 50 gives
        // 2450. Content shorter than the table would give a negative number, which the maximum
        // turns into 0.
        const double end = std::max(0.0, table->contentSize().height - table->bounds().size.height +
                                             table->contentInset().bottom);
        table->setContentOffset({0, end});
        drain();
    }
    // A key at a time into the field being edited, as the front ends' keyboards type; it must be
    // the search field.
    void type(const std::string& text) {
        // The keys go to whatever input is the first responder. If that is not the search field,
        // the text would land elsewhere and the caller would wait for a search that never starts,
        // so this fails at once. Callers tap the search bar beforehand.
        auto input = platform::TextInput::firstResponderInput();
        ASSERT_EQ(std::dynamic_pointer_cast<platform::TextField>(input),
                  screen->searchView()->searchBar()->searchTextField())
            << "the search field is not being edited";
        // Draining after each key lets the screen see each step of the text: type("Od") passes
        // through "O" and then "Od". One char is sent at a time, so the text has to be plain
        // ASCII.
        for (char character : text) {
            input->insertText(std::string(1, character));
            drain();
        }
    }
    // The button the bar shows now for the item of that identifier, in the application's
    // navigation unless another is named.
    bool tapBarButton(const std::string& identifier,
                      std::shared_ptr<platform::NavigationController> navigation = nullptr) {
        // The share screen is presented with a navigation controller of its own, so its Done is
        // found only when that controller is passed in.
        if (!navigation) navigation = window->navigation;
        auto bar = navigation->navigationBar();
        std::shared_ptr<platform::View> shown;
        // A button may wait for an answer (More, for the messenger's settings).
        qvtest::runMainLoopUntil([&] {
            // Each pass drains and lays out the bar again, because its buttons change with the
            // screen's state and the one wanted may not be there yet.
            drain();
            bar->layoutIfNeeded();
            for (const auto& view : bar->subviews()) {
                auto button = std::dynamic_pointer_cast<platform::BarButton>(view);
                // Buttons are matched by their item's accessibility identifier, and hidden ones
                // are passed over, so a button the member cannot see does not count as found.
                if (button && !button->isHidden() && button->item() &&
                    button->item()->accessibilityIdentifier() == identifier)
                    shown = view;
            }
            return shown != nullptr;
        });
        // Still null when the wait gives up, in which case the result is false and the caller's
        // assertion reports the missing button.
        return shown && tap(shown);
    }
    // Taps the segment of that title in the bar's switch, at its middle.
    bool tapSegment(const std::string& title) {
        auto control = screen->switchView()->segmentedControl();
        // The bar has to be laid out before the control's bounds are used to work out where the
        // finger goes.
        window->window->layoutIfNeeded();
        const size_t count = control->numberOfSegments();
        // The bar's switch comes in with an animation that holds touches back.
        qvtest::runMainLoopUntil(
            [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); });
        for (size_t index = 0; index < count; ++index) {
            if (control->titleForSegmentAtIndex(index) != title) continue;
            const auto size = control->bounds().size;
            // The middle of the segment, taking all segments to be equally wide: with two segments
            // over a width of 200, index 1 gives 200 * 1.5 / 2 = 150.
            const double x = size.width * (static_cast<double>(index) + 0.5) / count;
            platform::TouchSynthesizer finger;
            // A null view converts to the window's coordinates, which are the ones the finger
            // works in.
            const auto at = control->convertPointToView({x, size.height / 2}, nullptr);
            // When the touch is not taken there is nothing to release, so the method stops before
            // touchUp.
            if (!finger.touchDown(at)) return false;
            // Draining between press and release lets the control handle them as two separate
            // events.
            drain();
            finger.touchUp();
            drain();
            return true;
        }
        return false;
    }
    // The row of the contact of that name in the contacts list, or -1.
    int64_t rowOfContact(const std::string& name) const {
        auto contacts = screen->contactsDataDisplayManager->tableViewManager();
        if (!contacts || contacts->sectionItems().empty()) return -1;
        const auto& items = contacts->sectionItems().front()->cellItems();
        for (size_t index = 0; index < items.size(); ++index) {
            auto row = std::dynamic_pointer_cast<QVContactTableViewCellItem>(items[index]);
            // Items that carry no contact, such as a spacer, are passed over but still counted in
            // the index, which therefore fits the table's rows.
            if (row && row->object && row->object->displayName == name)
                return static_cast<int64_t>(index);
        }
        return -1;
    }
    // Counts all items of the first section, whatever their type, and gives 0 while the list is
    // not built. Where an exact number of contacts matters, filter by item type instead.
    size_t contactRows() const {
        auto contacts = screen->contactsDataDisplayManager->tableViewManager();
        return contacts && !contacts->sectionItems().empty()
                   ? contacts->sectionItems().front()->cellItems().size()
                   : 0;
    }
    // The share screen a feed row's chat action presents over the tab bar.
    std::shared_ptr<platform::NavigationController> shareFromFeed() {
        // The feed is expected to be the first tab. If it is not, or its presenter is of another
        // class, the method returns null.
        auto feed =
            std::dynamic_pointer_cast<QVFeedMainViewController>(tabBar->viewControllers().front());
        auto feedPresenter =
            feed ? std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output) : nullptr;
        if (!feedPresenter) return nullptr;
        // The news item is made up and handed straight to the feed's router, because the fixture's
        // feed fails to load and so has no row whose chat action could be tapped.
        auto news = std::make_shared<QVFeedNewsSimple>();
        news->uniqueID = "n1";
        news->type = "NEWS";
        news->title = "Rates hold steady";
        feedPresenter->router->showChatsWithFeedObject(news);
        std::shared_ptr<platform::NavigationController> sharing;
        qvtest::runMainLoopUntil([&] {
            drain();
            // Which controller does the presenting is left open: the feed, the tab bar and the
            // application's navigation are all asked for a presented navigation controller.
            for (auto presenter : std::vector<std::shared_ptr<platform::ViewController>>{
                     feed, tabBar, window->navigation}) {
                if (auto shown = std::dynamic_pointer_cast<platform::NavigationController>(
                        presenter->presentedViewController()))
                    sharing = shown;
            }
            return sharing != nullptr;
        });
        // From here on screen is the share screen's controller and no longer the tab's, so the row
        // readers and taps of this fixture apply to it unchanged.
        if (sharing)
            screen = std::dynamic_pointer_cast<QVChatsContactsViewController>(
                sharing->topViewController());
        // The snack bar would lie over the share screen's Cancel and Done.
        hideFeedSnackBar();
        // A fatal failure in hideFeedSnackBar does not end this method, so the failure flag is
        // checked together with the screen and turned into a null result.
        return screen && !HasFatalFailure() ? sharing : nullptr;
    }
    // The share screen over the tab bar, once it lists that many chats.
    std::shared_ptr<platform::NavigationController> openShareScreen(size_t chatCount) {
        // Waits for exactly chatCount rows, so pass the number of chats served. A failure at any
        // stage gives null, and a single ASSERT_TRUE in the test covers them all.
        showTabBar(true);
        if (HasFatalFailure()) return nullptr;
        auto sharing = shareFromFeed();
        if (!sharing || !qvtest::runMainLoopUntil([&] {
                drain();
                return chatNames().size() == chatCount;
            }))
            return nullptr;
        settleLists();
        return sharing;
    }
    // The server makes group "g1" of whoever is asked, with an empty history.
    void serveGroupCreation() {
        // The answer is the same fixed group whoever was ticked, so tests read the chosen members
        // from the request body. The history route belongs here because the new group opens right
        // after it is made, under the id "g1".
        server.route("POST", kGroupPath, 200,
                     ok({{"chat",
                          {{"chatId", "g1"},
                           {"displayName", "Bertil, Caspian"},
                           {"isGroupChat", true},
                           {"displayTimeMicro", "g1"}}}}));
        server.route("GET", "/api/v1/messenger/history/g1/", 200,
                     ok({{"messages", nlohmann::json::array()}}));
    }
    std::shared_ptr<QVChatViewController>
    openedChatWithCard(const std::shared_ptr<platform::NavigationController>& sharing) {
        // The chat screen can be on top before its card is in place, so the wait is for both. Null
        // means that the chat or its card had not appeared when the time was up.
        std::shared_ptr<QVChatViewController> chatScreen;
        qvtest::runMainLoopUntil([&] {
            drain();
            chatScreen =
                std::dynamic_pointer_cast<QVChatViewController>(sharing->topViewController());
            return chatScreen && chatScreen->chatInputView &&
                   chatScreen->chatInputView->messageContentView();
        });
        return chatScreen && chatScreen->chatInputView->messageContentView() ? chatScreen : nullptr;
    }
    // Compares whole paths, so a search for contacts is not counted under kContactsPath. Requests
    // keep the order of the server's log: back() is the latest, and a size noted earlier marks
    // where the new ones begin. All HTTP methods are included.
    std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> found;
        for (const auto& request : server.requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

    // Null until openTab or shareFromFeed sets it. This is a strong reference, so a test that
    // checks whether the screen is destroyed must reset it first.
    std::shared_ptr<QVChatsContactsViewController> screen;
    // Held for the test, so the screen and the test share one list.
    std::shared_ptr<QVChatStorageServiceImplementation> storage_ =
        std::dynamic_pointer_cast<QVChatStorageServiceImplementation>(
            std::static_pointer_cast<QVServicesAssembly>(services)->chatStorageService());
};

// The tab lists the chats the server gives; with none, the pull-to-refresh stops and the search
// bar shows, instead of a spinner that never ends.
TEST_F(ContactsTabTest, AnEmptyChatListEndsTheSpinnerAndShowsTheSearchBar) {
    serveChats({});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(chatNames().empty());
    // openTab also waits for the spinner, but it ignores a wait that ran out; this is the line
    // that fails if the spinner never stops.
    EXPECT_FALSE(loading(screen->chatsTableView()));
    EXPECT_FALSE(screen->searchView()->searchBar()->isHidden());
    EXPECT_FALSE(screen->chatsTableView()->isHidden());
}

// A list the cache holds shows at once; the server's answer replaces it.
TEST_F(ContactsTabTest, CachedChatsShowFirstThenTheFreshList) {
    // The chats are fetched once through the storage before any screen exists, so that there is
    // something in the cache for the tab to start with.
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    auto first = qvtest::delivery<QVChatStorageService::Chats>();
    storage()->fetchAllChatsCachedCompletion(false, qvtest::record(first));
    ASSERT_TRUE(waitFor(first));
    settle();
    storage()->reset();
    // The fresh answer has three chats and is held, so a list of exactly two, which the test waits
    // for first, cannot come from it.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere", 2),
                chat("c", "Odalys Firthwood")},
               50, gate);
    // openTab is not used here: it waits for the lists to stop loading, and with the gate shut
    // they would not.
    showTabBar(true);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& controller : tabBar->viewControllers())
        if (auto tab = std::dynamic_pointer_cast<QVChatsContactsViewController>(controller))
            screen = tab;
    ASSERT_TRUE(screen);
    tapTab(kContactsTab);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames().size() == 2;
    }));
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames().size() == 3;
    }));
    EXPECT_EQ(chatNames(), (std::vector<std::string>{"Bertil Sandquell", "Caspian Aldermere",
                                                     "Odalys Firthwood"}));
    // Caspian has two unread messages in the fresh list and none in the cached one, so a row that
    // is not white shows that the new count reached it. The index from rowOfChat counts the spacer
    // and so fits cellItems directly.
    auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(
        screen->chatsDataDisplayManager->tableViewManager()
            ->sectionItems()
            .front()
            ->cellItems()[static_cast<size_t>(rowOfChat("Caspian Aldermere"))]);
    EXPECT_NE(row->cellColor(), platform::Color::whiteColor());
}

// A page of 50 leaves room for more, a page of 49 ends the list.
TEST_F(ContactsTabTest, PagesOfFiftyThenFortyNine) {
    // The server's page size is 50 by default, so 99 chats come as c0 to c49 and then c50 to c98.
    serveChats(chats(99));
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(chatNames().size(), 50u);
    // The same control is checked twice: enabled after the full first page, and disabled after the
    // short second one.
    auto more = RefreshControls::infiniteScrollingRefreshControl(*screen->chatsTableView());
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->enabled());
    scrollToBottom(screen->chatsTableView());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames().size() == 99;
    }));
    // The cursor is that of the last row shown; c49 is the fiftieth chat.
    EXPECT_EQ(requestsTo(kChatsPath).back().param("from"), "c49");
    settleLists();
    // A second trip to the end, once the short page is in, must leave the list at 99 rows.
    scrollToBottom(screen->chatsTableView());
    settleLists();
    EXPECT_EQ(chatNames().size(), 99u);
    EXPECT_FALSE(more->enabled());
}

// A failed next page stops the bottom spinner too, and the end of the list asks again.
TEST_F(ContactsTabTest, AFailedNextPageEndsBothSpinnersAndCanBeAskedAgain) {
    // Exactly one full page, so the list still expects more and the end of it sets off a request.
    serveChats(chats(50));
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    server.route("GET", kChatsPath, 500, envelope(false));
    // Counted after the tab has settled, so the requests made while it opened do not matter and
    // each trip to the end has to add exactly one.
    const size_t before = requestsTo(kChatsPath).size();
    scrollToBottom(screen->chatsTableView());
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return requestsTo(kChatsPath).size() == before + 1; }));
    settleLists();
    EXPECT_FALSE(loading(screen->chatsTableView()));
    EXPECT_EQ(chatNames().size(), 50u);
    // Back to the top first, so that the next jump to the end is a real change of the offset and
    // can set off a request again.
    screen->chatsTableView()->setContentOffset({0, 0});
    drain();
    scrollToBottom(screen->chatsTableView());
    EXPECT_TRUE(
        qvtest::runMainLoopUntil([&] { return requestsTo(kChatsPath).size() == before + 2; }));
    settleLists();
}

// The first search text clears the lists; an older search's slow answer never lands in a newer
// one, for the chats and for the contacts; Cancel brings the whole list back.
TEST_F(ContactsTabTest, SearchDropsTheAnswersOfAnOlderText) {
    serveChats({chat("a", "Odalys Firthwood"), chat("b", "Odette Vale"), chat("c", "Bertil")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    auto gate = std::make_shared<LoopbackServer::Gate>();
    // Only the answers for "Od" are held, here and in the contacts route below, so the answer for
    // "Oda" overtakes them. The late page has two chats and the current one has one, so an old
    // answer that got through would show up as a second name.
    server.route("GET", kChatsPath, [gate](const auto& request) {
        LoopbackServer::Answer answer;
        if (request.param("q") == "Od") answer.gate = gate;
        const auto page = request.param("q") == "Od"
                              ? std::vector<nlohmann::json>{chat("a", "Odalys Firthwood"),
                                                            chat("b", "Odette Vale")}
                              : std::vector<nlohmann::json>{chat("a", "Odalys Firthwood")};
        answer.body = envelope(true, {{"chats", page}, {"newMessages", 0}});
        return answer;
    });
    server.route("GET", kContactsSearchPath, [gate](const auto& request) {
        LoopbackServer::Answer answer;
        if (request.param("q") == "Od") answer.gate = gate;
        answer.body = envelope(
            true, {{"contacts", {contact("k" + request.param("q"), request.param("q"), true)}},
                   {"from", 1},
                   {"count", 1}});
        return answer;
    });
    // The tap turns search mode on and gives the field the focus, which type() insists on.
    ASSERT_TRUE(tap(screen->searchView()->searchBar()));
    EXPECT_TRUE(screen->isSearchModeEnabled());
    // The two calls leave "Od" on its way, with its answer held, before the "a" makes it "Oda".
    type("Od");
    type("a");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames() == std::vector<std::string>{"Odalys Firthwood"};
    }));
    // Within this test the lambda hides the fixture's method of the same name. It reads the first
    // section as soon as there is a manager.
    auto contactRows = [&] {
        auto contacts = screen->contactsDataDisplayManager->tableViewManager();
        return contacts ? contacts->sectionItems().front()->cellItems().size() : 0;
    };
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return contactRows() == 1;
    }));
    // The answers for "Od" come last, and change nothing.
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return server.requestCount() > 0 && !loading(screen->contactsTableView()); }));
    // Gives the released answers time to be handled. Without it, the checks below could pass
    // merely because they ran too early.
    settle();
    drain();
    EXPECT_EQ(chatNames(), std::vector<std::string>{"Odalys Firthwood"});
    EXPECT_EQ(contactRows(), 1u);

    // Another screen leaves its own text on the shared list; this screen's next page keeps its own.
    storage()->setSearchString(std::string("zz"));
    // Marks where the requests made after the change of text begin; earlier ones are not looked
    // at.
    const size_t before = requestsTo(kChatsPath).size();
    // Sent straight to the screen's output, because a list of a single row offers no real end to
    // drag to.
    screen->output->didTriggerChatsInfiniteScrollEvent();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto all = requestsTo(kChatsPath);
        for (size_t index = before; index < all.size(); ++index) {
            // A request with a cursor is the next page; one without it would be a first page and
            // does not end the wait.
            if (all[index].param("from").size() > 0) return true;
        }
        return false;
    }));
    const auto all = requestsTo(kChatsPath);
    for (size_t index = before; index < all.size(); ++index)
        EXPECT_NE(all[index].param("q"), "zz");
    settleLists();
}

// The first letter empties both lists before any answer; the answers fill them; the strip's Cancel
// ends the search, gives the field up and brings the whole chat list back.
TEST_F(ContactsTabTest, TheFirstLetterClearsTheListsAndCancelBringsTheChatsBack) {
    const std::vector<nlohmann::json> all{chat("a", "Bertil Sandquell"),
                                          chat("b", "Caspian Aldermere"), chat("c", "Odalys")};
    serveChats(all);
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    // Both lists must have rows beforehand, or finding them empty after the first letter would
    // prove nothing.
    ASSERT_EQ(chatNames().size(), 3u);
    ASSERT_GT(contactRows(), 0u);
    // One gate holds both search answers, so lists that are empty right after the letter were
    // cleared by the screen and not by an answer.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveChats(all, 50, gate);
    server.route("GET", kContactsSearchPath, [gate](const auto&) {
        LoopbackServer::Answer answer;
        answer.gate = gate;
        answer.body = envelope(
            true,
            {{"contacts", {contact("k1", "Bertil Sandquell", true)}}, {"from", 1}, {"count", 1}});
        return answer;
    });
    auto search = screen->searchView();
    ASSERT_TRUE(tap(search->searchBar()));
    drain();
    EXPECT_TRUE(screen->isSearchModeEnabled());
    EXPECT_FALSE(search->cancelButton()->isHidden());
    EXPECT_TRUE(search->cancelButton()->window()) << "Cancel is not on screen";
    type("B");
    ASSERT_FALSE(HasFatalFailure());
    // Checked with the gate still shut. Of the three chats only "Bertil Sandquell" contains a
    // capital "B", so he is the one row expected once the gate opens.
    EXPECT_TRUE(chatNames().empty());
    EXPECT_EQ(contactRows(), 0u);
    gate->open();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames() == std::vector<std::string>{"Bertil Sandquell"} && contactRows() == 1;
    }));
    settleLists();

    // A route without a gate for the full list that Cancel asks for; the count taken next
    // separates those requests from the ones made while searching.
    serveChats(all);
    const size_t before = requestsTo(kChatsPath).size();
    // The strip settles under the bar once the search animation ends.
    qvtest::runMainLoopUntil(
        [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); });
    ASSERT_TRUE(tap(search->cancelButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames().size() == 3;
    }));
    settleLists();
    EXPECT_FALSE(screen->isSearchModeEnabled());
    EXPECT_EQ(search->searchBar()->text(), "");
    EXPECT_FALSE(platform::TextInput::firstResponderInput());
    EXPECT_TRUE(search->cancelButton()->isHidden());
    const auto after = requestsTo(kChatsPath);
    // Makes sure that Cancel did ask the server again; otherwise the loop below would have nothing
    // to check and would pass.
    ASSERT_GT(after.size(), before);
    // A parameter that was not sent reads as an empty string, so this holds whether "q" is missing
    // or blank.
    for (size_t index = before; index < after.size(); ++index)
        EXPECT_EQ(after[index].param("q"), "");
    auto pull = RefreshControls::pullToRefreshControl(*screen->chatsTableView());
    ASSERT_TRUE(pull);
    EXPECT_TRUE(pull->enabled());
}

// The tab follows the live chat list while it lives, and leaves no handler behind when it goes.
TEST_F(ContactsTabTest, TheLiveListHandlerGoesWithTheScreen) {
    serveChats({chat("a", "Bertil Sandquell")});
    // Taken before the screen exists, so the one handler more that is found afterwards is the
    // screen's own.
    const size_t before = storage()->chatsUpdatesHandlersCount();
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storage()->chatsUpdatesHandlersCount(), before + 1);
    // The weak reference watches the screen without keeping it alive.
    std::weak_ptr<QVChatsContactsViewController> gone = screen;
    // The test's own strong references have to go before the screen can: the screen itself, the
    // window and the tab bar. Draining then releases whatever queued work still held. The storage
    // stays alive through storage_, so its handlers can still be counted at the end.
    screen.reset();
    window.reset();
    tabBar.reset();
    drain();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(storage()->chatsUpdatesHandlersCount(), before);
}

// A live message from another member tints its row and marks the tab.
TEST_F(ContactsTabTest, ALiveMessageTintsItsRowAndShowsTheBadge) {
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(screen->isBadgeVisible());
    // The message names its chat by id, so chat "b" has to be in the storage, and not merely on
    // its way, before the message arrives.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return storage()->chatWithUniqueID("b") && chatNames().size() == 2;
    }));
    // From now on the server counts the message too; a page asked for before it may be answered
    // either way, after the message arrived.
    auto counted = chat("b", "Caspian Aldermere", 1);
    // The same moment as the message's sendOn, so the server's version of the chat and the live
    // one agree about its last message.
    counted["displayTime"] = "2026-12-15T10:00:00Z";
    serveChats({chat("a", "Bertil Sandquell"), counted});
    const nlohmann::json message = {{"id", "m1"},
                                    {"chat_id", "b"},
                                    {"messageText", "hello"},
                                    {"sendOn", "2026-12-15T10:00:00Z"},
                                    {"sender", {{"profileId", "prof_b"}}}};
    // Handed to the storage directly, in place of a connection that would deliver it. The sender
    // is "prof_b", the partner chat() gives to chat "b", and so somebody other than the member.
    storage()->didReceiveMessage(BaseObject::objectWithProperties<QVChatMessage>(message));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return screen->isBadgeVisible();
    }));
    auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(
        screen->chatsDataDisplayManager->tableViewManager()
            ->sectionItems()
            .front()
            ->cellItems()[static_cast<size_t>(rowOfChat("Caspian Aldermere"))]);
    // One and not two: the live message and the count in the server's list stand for the same
    // message and must not be added up.
    EXPECT_EQ(row->object->unreadMessagesCount, 1);
    EXPECT_NE(row->cellColor(), platform::Color::whiteColor());
}

// More → "Create group" turns the list into a picker of one-to-one chats; Done with fewer than two
// ticked only explains, with two it makes the group on the server and opens it.
TEST_F(ContactsTabTest, MoreCreatesAGroupOfTwoOrMoreAndOpensIt) {
    // Groups have to be enabled before the tab opens, or the wait for More could run out.
    enableGroups();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")});
    serveGroupCreation();
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapBarButton("More")) << "no More button in the bar";
    drain();
    ASSERT_TRUE(shownSheet()) << "More showed no sheet";
    ASSERT_TRUE(tapSheetAction("Create group"));
    drain();
    ASSERT_TRUE(tapChat("Bertil Sandquell"));
    drain();
    ASSERT_TRUE(tapBarButton("Done"));
    drain();
    auto alert = shownSheet();
    ASSERT_TRUE(alert) << "one member ticked: no alert";
    EXPECT_EQ(alert->message().value_or(""), "Select at least 2 users");
    // The alert comes from the app itself: with one member ticked, nothing may reach the server.
    EXPECT_TRUE(requestsTo(kGroupPath).empty());
    ASSERT_TRUE(tapSheetAction("OK"));
    drain();
    // The picker is still open after the alert and Bertil is still ticked, so one more tap makes
    // two.
    ASSERT_TRUE(tapChat("Caspian Aldermere"));
    drain();
    ASSERT_TRUE(tapBarButton("Done"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return std::dynamic_pointer_cast<QVChatViewController>(topController()) != nullptr;
    })) << "the new group did not open";
    const auto posts = requestsTo(kGroupPath);
    // Exactly one request, which also shows that the first Done, refused with one member, was not
    // sent later.
    ASSERT_EQ(posts.size(), 1u);
    // The body is searched for the profile ids that chat() derives from "a", "b" and "c", so the
    // test does not depend on how the rest of it is laid out. Odalys was not ticked, so her
    // "prof_c" must be missing.
    EXPECT_NE(posts.front().body.find("prof_a"), std::string::npos) << posts.front().body;
    EXPECT_NE(posts.front().body.find("prof_b"), std::string::npos) << posts.front().body;
    EXPECT_EQ(posts.front().body.find("prof_c"), std::string::npos) << posts.front().body;
    // Under the open group the list must be an ordinary one again, with no row left in the mode
    // for ticking.
    for (const auto& item :
         screen->chatsDataDisplayManager->tableViewManager()->sectionItems().front()->cellItems()) {
        auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item);
        EXPECT_FALSE(row && row->isUserModeEnabled);
    }
}

// The group bar's buttons, disabled while the first group was made, work again for the next.
TEST_F(ContactsTabTest, ASecondGroupInOneSessionIsMadeAsTheFirst) {
    enableGroups();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")});
    serveGroupCreation();
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    for (size_t round = 1; round <= 2; ++round) {
        // Both rounds run the same lines, so the trace tells in a failure message which of them it
        // was.
        SCOPED_TRACE(round);
        ASSERT_TRUE(tapBarButton("More"));
        drain();
        ASSERT_TRUE(tapSheetAction("Create group"));
        drain();
        ASSERT_TRUE(tapChat("Bertil Sandquell"));
        ASSERT_TRUE(tapChat("Caspian Aldermere"));
        drain();
        ASSERT_TRUE(tapBarButton("Done"));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            return std::dynamic_pointer_cast<QVChatViewController>(topController()) != nullptr;
        })) << "the group did not open";
        // Each round adds one request: 1 after the first, 2 after the second.
        EXPECT_EQ(requestsTo(kGroupPath).size(), round);
        // The group is taken off the stack, so the next round's wait for a chat screen cannot be
        // met by this one, and the tab with its More button is on top again.
        window->navigation->popViewControllerAnimated(false);
        drain();
    }
}

// A group the server refuses shows the server's reason once; no connection snack bar tries it
// again on its own.
TEST_F(ContactsTabTest, ARefusedGroupShowsTheServersReasonAndIsNotTriedAgain) {
    enableGroups();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    // The HTTP status is 200 while isSuccess is false: the request went through and the server
    // declined it. That is a different case from the 500 used for failed pages, and the server's
    // own message has to be shown.
    server.route("POST", kGroupPath, 200,
                 nlohmann::json{{"status",
                                 {{"isSuccess", false},
                                  {"code", "GROUP_LIMIT"},
                                  {"message", "Groups are limited for your account"}}}}
                     .dump());
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapBarButton("More"));
    drain();
    ASSERT_TRUE(tapSheetAction("Create group"));
    drain();
    ASSERT_TRUE(tapChat("Bertil Sandquell"));
    drain();
    ASSERT_TRUE(tapChat("Caspian Aldermere"));
    drain();
    ASSERT_TRUE(tapBarButton("Done"));
    std::shared_ptr<platform::AlertController> alert;
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        alert = shownSheet();
        return alert != nullptr;
    })) << "the refusal showed nothing";
    EXPECT_EQ(alert->message().value_or(""), "Groups are limited for your account");
    // Checked while the alert is up: no snack bar offers a retry, the loader no longer covers the
    // screen, and the request went out just once.
    EXPECT_FALSE(KVBSnacks::sharedInstance()->snacksWindow());
    EXPECT_TRUE(screen->loaderView()->isHidden());
    EXPECT_EQ(requestsTo(kGroupPath).size(), 1u);
}

// The tab, once chosen, shows its first rows just below the bar, the search field and the
// address-book panel, in view.
TEST_F(ContactsTabTest, TheChosenTabShowsItsFirstRowsBelowTheBar) {
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(chatNames().size(), 3u);
    auto table = screen->chatsTableView();
    table->layoutIfNeeded();
    // The views sit in different parents, so their positions can be compared only in window
    // coordinates, which the null view stands for.
    const auto inWindow = [](const std::shared_ptr<platform::View>& view) {
        return view->convertRectToView(view->bounds(), nullptr);
    };
    const auto list = inWindow(table);
    const auto search = inWindow(screen->searchView());
    const auto bar = inWindow(window->navigation->navigationBar());
    const auto panel = screen->permissionsView();
    // A panel that has been faded out is not seen either, so its alpha counts as well as the
    // hidden flag.
    const bool panelShown = !panel->isHidden() && panel->alpha() > 0;
    // The lower edge of whatever reaches furthest down over the list; the first row has to begin
    // below it.
    const double above =
        panelShown ? std::max(search.maxY(), inWindow(panel).maxY()) : search.maxY();
    // The inset may be no larger than the bar, the search strip and a visible panel together, with
    // one point for rounding. A larger one would leave a gap above the first row.
    EXPECT_LE(table->contentInset().top,
              bar.maxY() + search.size.height + (panelShown ? panel->bounds().size.height : 0) + 1)
        << "inset " << table->contentInset().top;
    // A list resting at its top has an offset of minus its top inset: with an inset of 150, the
    // offset is -150.
    EXPECT_NEAR(table->contentOffset().y, -table->contentInset().top, 1);
    EXPECT_GE(search.origin.y, bar.maxY() - 1);
    const auto first = table->cellForRowAtIndexPath(
        platform::IndexPath::indexPathForRowInSection(rowOfChat("Bertil Sandquell"), 0));
    ASSERT_TRUE(first) << "the first chat's row is not in view";
    const auto row = inWindow(first);
    // The first row has to start below what floats over the list and end within the list itself.
    EXPECT_GE(row.origin.y, above - 1);
    EXPECT_LE(row.maxY(), list.maxY());
}

// A feed row's chat action opens "Share with" over the tab bar; the chat picked there opens with
// the item's card in its bar, ready to go.
TEST_F(ContactsTabTest, SharingAFeedItemOpensThePickedChatWithItsCard) {
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    server.route("GET", "/api/v1/messenger/history/b/", 200,
                 ok({{"messages", nlohmann::json::array()}}));
    auto sharing = openShareScreen(2);
    ASSERT_TRUE(sharing) << "no share screen with the chats";
    ASSERT_TRUE(tapChat("Caspian Aldermere"));
    auto chatScreen = openedChatWithCard(sharing);
    ASSERT_TRUE(chatScreen) << "the chat did not open with the card";
    // The class of the content view tells a news card apart from any other content the input bar
    // might hold.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChatNewsContentView>(
        chatScreen->chatInputView->messageContentView()));
}

// "New group" on the share screen turns its list into the one-to-one chats to tick; Done with two
// ticked makes the group and opens it with the item's card.
TEST_F(ContactsTabTest, SharingIntoANewGroupOpensItWithTheCard) {
    enableGroups();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")});
    serveGroupCreation();
    auto sharing = openShareScreen(3);
    ASSERT_TRUE(sharing) << "no share screen with the chats";
    // This segment brings in another table, so from here on rows are looked up with rowOfChatUser
    // and no longer with rowOfChat.
    ASSERT_TRUE(tapSegment("New group"));
    drain();
    auto people = screen->chatsUsersTableView();
    ASSERT_FALSE(people->isHidden()) << "no list to tick";
    ASSERT_TRUE(tapRow(people, rowOfChatUser("Bertil Sandquell")));
    drain();
    ASSERT_TRUE(tapRow(people, rowOfChatUser("Odalys Firthwood")));
    drain();
    // Checked before Done is tapped, so that a tap that missed its row is not mistaken for a group
    // that could not be made.
    ASSERT_EQ(people->indexPathsForSelectedRows().size(), 2u) << "the ticks did not register";
    // This Done sits in the bar of the presented navigation controller, hence the second argument.
    ASSERT_TRUE(tapBarButton("Done", sharing));
    auto chatScreen = openedChatWithCard(sharing);
    ASSERT_TRUE(chatScreen) << "the group did not open with the card";
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChatNewsContentView>(
        chatScreen->chatInputView->messageContentView()));
    const auto posts = requestsTo(kGroupPath);
    // Bertil and Odalys were ticked, so the body must hold "prof_a" and "prof_c" and leave out
    // "prof_b", the one in between.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts.front().body.find("prof_a"), std::string::npos) << posts.front().body;
    EXPECT_NE(posts.front().body.find("prof_c"), std::string::npos) << posts.front().body;
    EXPECT_EQ(posts.front().body.find("prof_b"), std::string::npos) << posts.front().body;
}

// An invitation goes into the composer with the contact's number and the server's text, and
// leaves only when the member sends it; a device that cannot text says so.
TEST_F(ContactsTabTest, AnInvitationWaitsInTheComposerForTheMember) {
    // The switch to all contacts shows once the address book may be read.
    platform::AddressBook::shared()->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);
    // Adds an answer for a POST on the contacts path, next to the GET route the constructor set
    // up, which still supplies Nell and the invitation text.
    server.route("POST", kContactsPath, 200, ok(nlohmann::json::object()));
    serveChats({chat("a", "Bertil Sandquell")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapSegment("All contacts"));
    // The row must be in the list and the list must be the one shown; the contact alone could be
    // loaded into a table that is still hidden.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return rowOfContact("Nell Ashby") >= 0 && !screen->contactsTableView()->isHidden();
    }));
    settleLists();
    // Follows presentedViewController from each starting point up to the last controller
    // presented, because the composer need not be presented by the screen itself. Returns null
    // when none of the chains ends in a composer, so the same lambda serves to wait for it to
    // close.
    auto composerOnTop = [&]() -> std::shared_ptr<platform::MessageComposeViewController> {
        for (std::shared_ptr<platform::ViewController> from :
             std::vector<std::shared_ptr<platform::ViewController>>{window->navigation, tabBar,
                                                                    screen}) {
            while (from && from->presentedViewController())
                from = from->presentedViewController();
            if (auto composer =
                    std::dynamic_pointer_cast<platform::MessageComposeViewController>(from))
                return composer;
        }
        return nullptr;
    };
    ASSERT_TRUE(tapInvite("Nell Ashby"));
    std::shared_ptr<platform::MessageComposeViewController> composer;
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        composer = composerOnTop();
        return composer != nullptr;
    })) << "no composer";
    // The number is the description contact() builds for "k2", and the body is the invite_text
    // from serveContacts.
    EXPECT_EQ(composer->recipients(), std::vector<std::string>{"+4420k2"});
    EXPECT_EQ(composer->body(), "Join me on Quovana");
    EXPECT_TRUE(platform::MessageComposeViewController::sentMessages().empty());
    ASSERT_TRUE(tap(composer->sendButton()));
    // The composer has to close before the second half of the test, which expects no composer at
    // all.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return composerOnTop() == nullptr;
    }));
    ASSERT_EQ(platform::MessageComposeViewController::sentMessages().size(), 1u);
    EXPECT_EQ(platform::MessageComposeViewController::sentMessages().front().body,
              "Join me on Quovana");

    // A static switch; the fixture's constructor turns it on again for the next test.
    platform::MessageComposeViewController::setCanSendText(false);
    ASSERT_TRUE(tapInvite("Nell Ashby"));
    auto alert = shownSheet();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), "Messaging is not available");
    EXPECT_FALSE(composerOnTop());
    ASSERT_TRUE(tapSheetAction("Ok"));
    // Still the one message from the first half: the second tap on the invitation sent nothing.
    EXPECT_EQ(platform::MessageComposeViewController::sentMessages().size(), 1u);
}

// A finger pulling the chats down refreshes them from the first page; the list then rests under
// the panel again, its new chat in view.
TEST_F(ContactsTabTest, PullingTheChatsDownRefreshesThemFromTheFirstPage) {
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(chatNames().size(), 2u);
    // Holding the refreshed page keeps the spinner turning long enough for the wait below to see
    // it together with the new request.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")},
               50, gate);
    const size_t asked = requestsTo(kChatsPath).size();
    auto table = screen->chatsTableView();
    platform::TouchSynthesizer finger;
    // The finger goes down by 270 points, from 330 to 600, starting over the list.
    const bool pulled = finger.pan({187, 330}, {187, 600});
    const bool refreshing = qvtest::runMainLoopUntil([&] {
        drain();
        return requestsTo(kChatsPath).size() > asked && loading(table);
    });
    // Opened before the assertions on purpose of order: one that failed earlier would end the test
    // with the answer still held.
    gate->open();
    ASSERT_TRUE(pulled);
    ASSERT_TRUE(refreshing) << "the pull asked for nothing";
    // An empty cursor is a request for the first page; a refresh must not go on from the last row.
    EXPECT_EQ(requestsTo(kChatsPath).back().param("from"), "");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return chatNames().size() == 3 && !loading(table) && !table->isDecelerating();
    }));
    settleLists();
    // Offset and top inset cancel out when the list rests at its top. This is waited for because
    // the list may still be on its way back after the answer has arrived.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return std::abs(table->contentOffset().y + table->contentInset().top) < 0.5;
    })) << "offset "
        << table->contentOffset().y << ", inset " << table->contentInset().top;
    auto panel = screen->permissionsView();
    ASSERT_FALSE(panel->isHidden());
    const auto inWindow = [](const std::shared_ptr<platform::View>& view) {
        return view->convertRectToView(view->bounds(), nullptr);
    };
    // The table's top edge plus its inset is where the content begins, and that has to meet the
    // lower edge of the panel.
    EXPECT_NEAR(inWindow(table).origin.y + table->contentInset().top, inWindow(panel).maxY(), 0.5);
    const auto added = table->cellForRowAtIndexPath(
        platform::IndexPath::indexPathForRowInSection(rowOfChat("Odalys Firthwood"), 0));
    ASSERT_TRUE(added) << "the new chat is not in view";
    EXPECT_GE(inWindow(added).origin.y, inWindow(screen->searchView()).maxY() - 0.5);
}

// All contacts page as the finger drags the list up, 50 at a time until a shorter page ends
// them; pulling the list down starts again from the first page.
TEST_F(ContactsTabTest, DraggingAllContactsPagesThemAndPullingDownStartsAgain) {
    platform::AddressBook::shared()->scriptAccessStatus(platform::AddressBookAccessStatus::Granted);
    server.route("POST", kContactsPath, 200, ok(nlohmann::json::object()));
    // Replaces the fixture's route, which ignores the cursor, with one that serves 60 contacts in
    // pages.
    server.route("GET", kContactsPath, [](const LoopbackServer::Request& request) {
        // For contacts the cursor is a number, the index to go on from, and not the mark of a row
        // as it is for chats. A missing one means the first page.
        const int from = request.param("from").empty() ? 0 : std::stoi(request.param("from"));
        std::vector<nlohmann::json> page;
        // From 0 the loop yields contacts 0 to 49 and a next cursor of 50; from 50 it yields the
        // last ten and a cursor of 60. Those ten are fewer than 50, which ends the list. Contacts
        // with an even number are members.
        for (int index = from; index < 60 && page.size() < 50; ++index)
            page.push_back(contact("k" + std::to_string(index), "Contact " + std::to_string(index),
                                   index % 2 == 0));
        LoopbackServer::Answer answer;
        answer.body = envelope(true, {{"contacts", page},
                                      {"from", from + static_cast<int>(page.size())},
                                      {"count", page.size()},
                                      {"invite_text", "Join me on Quovana"}});
        return answer;
    });
    serveChats({chat("a", "Bertil Sandquell")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapSegment("All contacts"));
    auto table = screen->contactsTableView();
    // Counts contact rows alone, so that other items in the section do not disturb the exact 50
    // and 60 the test waits for.
    const auto shownContacts = [&] {
        size_t count = 0;
        auto manager = screen->contactsDataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return count;
        for (const auto& item : manager->sectionItems().front()->cellItems())
            count += std::dynamic_pointer_cast<QVContactTableViewCellItem>(item) != nullptr;
        return count;
    };
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return shownContacts() == 50 && !table->isHidden();
    }));
    settleLists();
    // Only GET requests are pages; the POST goes to the same path and would spoil the count.
    const auto pagesFrom = [&](const std::string& from) {
        size_t count = 0;
        for (const auto& request : requestsTo(kContactsPath))
            count += request.method == "GET" && request.param("from") == from;
        return count;
    };
    // Neither under the finger nor still gliding, so the next gesture starts from a list at rest.
    const auto still = [&] { return !table->isDragging() && !table->isDecelerating(); };
    platform::TouchSynthesizer finger;
    // Each drag moves the list by about 400 points. The limit of 12 keeps a list that does not
    // grow from looping for ever; the assertion after the loop then reports it.
    for (int drag = 0; drag < 12 && shownContacts() < 60; ++drag) {
        ASSERT_TRUE(finger.pan({187, 560}, {187, 160}));
        qvtest::runMainLoopUntil([&] {
            drain();
            return still() && !loading(table);
        });
    }
    ASSERT_EQ(shownContacts(), 60u) << "dragging to the end brought no next page";
    // The second page is asked for once, however many of the drags came near the end.
    EXPECT_EQ(pagesFrom("50"), 1u);
    // The second page belongs below the first, so contact 59 has to come after contact 49.
    EXPECT_EQ(rowOfContact("Contact 59") > rowOfContact("Contact 49"), true);

    // All requests on the path are counted here, so one more drag after the short page must leave
    // the number exactly as it was.
    const size_t asked = requestsTo(kContactsPath).size();
    ASSERT_TRUE(finger.pan({187, 560}, {187, 160}));
    ASSERT_TRUE(qvtest::runMainLoopUntil(still));
    // Emptying the queue gives a request set off by the drag its chance to go out before the count
    // is compared.
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(requestsTo(kContactsPath).size(), asked) << "a page was asked past the last";

    // Jumps to the top without a gesture, so that the pull that follows starts from there.
    table->setContentOffset({0, -table->contentInset().top});
    drain();
    ASSERT_TRUE(finger.pan({187, 330}, {187, 600}));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        // A first page may be asked for with "0" or with no cursor, so both are added up. Opening
        // the list took one such request, and the pull has to bring the sum to at least two.
        return pagesFrom("0") + pagesFrom("") >= 2 && !loading(table) && still();
    })) << "pulling down asked for no first page";
    // The count falls from 60 to 50: the fresh first page replaces the old rows and is not added
    // to them.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return shownContacts() == 50;
    }));
    settleLists();
    // The short second page ended the list earlier, so paging has to be available again after the
    // refresh.
    auto more = RefreshControls::infiniteScrollingRefreshControl(*table);
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->enabled()) << "a fresh first page leaves room for more";
}

// The address-book panel by the access the device reports and what the member does: it offers
// the step that access still needs, and steps aside while a search runs or a group is being
// picked, coming back as it was when they end.
enum class PanelMode { AtRest, Searching, PickingAGroup };
// The panel's button title, empty when the panel is hidden.
struct PanelCase {
    platform::AddressBookAccessStatus access;
    PanelMode mode;
    // Expected twice, before the mode is entered and again after it has been left.
    std::string atRest;
    // Expected while the mode is on. Cases at rest repeat the first title here, as the test
    // returns before it gets to this one.
    std::string inMode;
};

// Each PanelCase runs as a test of its own on a fresh fixture, so no case inherits a panel state
// from another.
class ContactsPermissionPanelTest : public ContactsTabTest,
                                    public ::testing::WithParamInterface<PanelCase> {
protected:
    // Bar and panel changes hold touches back until their animation ends.
    void waitForTouches() {
        // A wait that runs out is recorded as a failure but does not end the test.
        EXPECT_TRUE(qvtest::runMainLoopUntil(
            [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
        drain();
    }
    // What the member sees: the panel with its button's title, or nothing.
    std::string shownTitle() {
        auto panel = screen->permissionsView();
        // Hidden and fully transparent are treated alike, and both match the empty title in the
        // table of cases.
        if (panel->isHidden() || panel->alpha() == 0) return "";
        // A visible panel whose button has no title gives "?", so it cannot pass for a hidden one.
        return panel->button()->titleForState(platform::ControlState::Normal).value_or("?");
    }
    // Whether the chat rows are ticked to make a group.
    bool pickingChats() const {
        // One row in that mode is enough for true, so false after Cancel means that no chat row
        // was left in it.
        auto manager = screen->chatsDataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return false;
        for (const auto& item : manager->sectionItems().front()->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item);
            if (row && row->isUserModeEnabled) return true;
        }
        return false;
    }
    // At rest, the search strip rides just below the panel, or below the bar without it.
    void expectStripBelowPanelOrBar() {
        // Positions are read right after this, so pending layout changes have to be applied first.
        window->window->layoutIfNeeded();
        const auto inWindow = [](const std::shared_ptr<platform::View>& view) {
            return view->convertRectToView(view->bounds(), nullptr);
        };
        const auto strip = inWindow(screen->searchView());
        // The strip hangs below the panel when there is one and below the navigation bar
        // otherwise.
        const double above = shownTitle().empty()
                                 ? inWindow(window->navigation->navigationBar()).maxY()
                                 : inWindow(screen->permissionsView()).maxY();
        // The strip may start anywhere from that edge down to the height of the switch row below
        // it, with one point of slack at either end.
        EXPECT_GE(strip.origin.y, above - 1);
        EXPECT_LE(strip.origin.y, above + kSwitchRow + 1);
        // Without a panel there is no illustration to check.
        if (shownTitle().empty()) return;
        const auto panel = inWindow(screen->permissionsView());
        const auto illustration = inWindow(screen->permissionsView()->imageView());
        // The picture has to lie wholly inside its panel; the message gives both rectangles, since
        // the numbers are needed to see on which side it sticks out.
        EXPECT_TRUE(panel.contains(illustration))
            << "the illustration spans x " << illustration.minX() << "..." << illustration.maxX()
            << ", y " << illustration.minY() << "..." << illustration.maxY() << "; its panel x "
            << panel.minX() << "..." << panel.maxX() << ", y " << panel.minY() << "..."
            << panel.maxY();
    }
    // The switch row sits between the bar and what lies under the fake bar.
    static constexpr double kSwitchRow = QVChatsContactsViewController::kSwitchViewHeight;
};

// Checks the panel at rest, while the mode is on, and at rest again. The last check repeats the
// first, which shows that leaving a search or the picker brings the panel back as it was.
TEST_P(ContactsPermissionPanelTest, OffersWhatAccessNeedsAndStepsAsideWhileBusy) {
    const PanelCase& c = GetParam();
    // Replaces the access the constructor set, and has to come before openTab.
    platform::AddressBook::shared()->scriptAccessStatus(c.access);
    enableGroups();
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere")});
    openTab();
    ASSERT_FALSE(HasFatalFailure());
    waitForTouches();
    EXPECT_EQ(shownTitle(), c.atRest);
    expectStripBelowPanelOrBar();

    switch (c.mode) {
    case PanelMode::AtRest:
        // There is no mode to enter or to leave, so the check at rest is the whole test.
        return;
    case PanelMode::Searching:
        ASSERT_TRUE(tap(screen->searchView()->searchBar()));
        break;
    case PanelMode::PickingAGroup:
        ASSERT_TRUE(tapBarButton("More"));
        drain();
        ASSERT_TRUE(tapSheetAction("Create group"));
        break;
    }
    waitForTouches();
    EXPECT_EQ(shownTitle(), c.inMode);
    // Both flags are compared in each mode, so a tap that started the wrong one, or both at once,
    // fails here.
    EXPECT_EQ(screen->isSearchModeEnabled(), c.mode == PanelMode::Searching);
    EXPECT_EQ(pickingChats(), c.mode == PanelMode::PickingAGroup);

    // The two modes end with different buttons: the search with the one in its strip, the picker
    // with the Cancel in the navigation bar.
    if (c.mode == PanelMode::Searching) {
        ASSERT_TRUE(tap(screen->searchView()->cancelButton()));
    } else {
        ASSERT_TRUE(tapBarButton("Cancel"));
    }
    waitForTouches();
    // Leaving a mode may load the lists again, and the strip's position is only worth checking
    // once they are idle.
    settleLists();
    EXPECT_FALSE(screen->isSearchModeEnabled());
    EXPECT_FALSE(pickingChats());
    EXPECT_EQ(shownTitle(), c.atRest);
    expectStripBelowPanelOrBar();
}

constexpr auto kDenied = platform::AddressBookAccessStatus::Denied;
constexpr auto kNotAsked = platform::AddressBookAccessStatus::NotDetermined;
constexpr auto kGranted = platform::AddressBookAccessStatus::Granted;

// Three kinds of access times three modes make nine cases. Denied and not asked differ in the
// button's title alone; with access granted there is no panel, so both titles are empty in each
// mode.
INSTANTIATE_TEST_SUITE_P(
    AccessAndMode, ContactsPermissionPanelTest,
    ::testing::Values(PanelCase{kDenied, PanelMode::AtRest, "ALLOW ACCESS", "ALLOW ACCESS"},
                      PanelCase{kDenied, PanelMode::Searching, "ALLOW ACCESS", ""},
                      PanelCase{kDenied, PanelMode::PickingAGroup, "ALLOW ACCESS", ""},
                      PanelCase{kNotAsked, PanelMode::AtRest, "FIND MY CONTACTS",
                                "FIND MY CONTACTS"},
                      PanelCase{kNotAsked, PanelMode::Searching, "FIND MY CONTACTS", ""},
                      PanelCase{kNotAsked, PanelMode::PickingAGroup, "FIND MY CONTACTS", ""},
                      PanelCase{kGranted, PanelMode::AtRest, "", ""},
                      PanelCase{kGranted, PanelMode::Searching, "", ""},
                      PanelCase{kGranted, PanelMode::PickingAGroup, "", ""}),
    [](const ::testing::TestParamInfo<PanelCase>& row) {
        // Builds the readable end of the test's name, such as "DeniedSearching". The names must be
        // unique within the suite, so a further access value or mode needs a branch of its own, or
        // it would take the name of the last one.
        const char* access = row.param.access == kDenied    ? "Denied"
                             : row.param.access == kGranted ? "Granted"
                                                            : "NotAsked";
        const char* mode = row.param.mode == PanelMode::AtRest      ? "AtRest"
                           : row.param.mode == PanelMode::Searching ? "Searching"
                                                                    : "PickingAGroup";
        return std::string(access) + mode;
    });

// Where the shown list rests under what floats over it, by the bar (the tab's, the group picker's,
// the share screen's), the search and the address-book access: its first row starts right under
// the fake bar, the panel or the pinned search strip, whichever is lowest, and the strip either
// rides on the list's spacer or is pinned under the bar.
enum class InsetsBar { Tab, PickingAGroup, Sharing };
// The first three fields describe the situation to set up; the last one is the expected outcome.
struct InsetsCase {
    InsetsBar bar;
    bool searching;
    platform::AddressBookAccessStatus access;
    // True in a single case of the table: the tab at rest, without search, with access denied.
    bool panel;
};

// Has its own parameter type and so its own suite. The helpers below are repeated from the panel
// suite, which this class does not derive from.
class ContactsInsetsTest : public ContactsTabTest,
                           public ::testing::WithParamInterface<InsetsCase> {
protected:
    // Gestures made while an animation holds touches back would be lost, so each change of the bar
    // or the search is followed by this.
    void waitForTouches() {
        EXPECT_TRUE(qvtest::runMainLoopUntil(
            [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
        drain();
    }
    // Gives a view's bounds in window coordinates, the one system in which the bar, the strip, the
    // panel and the list can be compared.
    static platform::Rect inWindow(const std::shared_ptr<platform::View>& view) {
        return view->convertRectToView(view->bounds(), nullptr);
    }
    // Takes the first of the screen's three tables that is not hidden. Which one that is depends
    // on the bar, so the checks do not need to know. Null means that none is shown, and the test
    // asserts on it.
    std::shared_ptr<platform::TableView> shownList() const {
        for (const auto& table :
             {screen->chatsTableView(), screen->chatsUsersTableView(), screen->contactsTableView()})
            if (!table->isHidden()) return table;
        return nullptr;
    }
};

// Brings the screen into the state the case describes, waits for the list to rest at its top, and
// then compares where its content begins with the lower edge of whatever floats over it.
TEST_P(ContactsInsetsTest, TheShownListStartsRightBelowWhatFloatsOverIt) {
    const InsetsCase& c = GetParam();
    platform::AddressBook::shared()->scriptAccessStatus(c.access);
    enableGroups();
    // The first page is held until the bar has its switch: the list's refresh control owns the
    // top inset while it loads, and the bar's change must still reach the list.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    // Only the share screen gets the gate. openTab waits for the lists to go idle, which an answer
    // held back would prevent.
    serveChats({chat("a", "Bertil Sandquell"), chat("b", "Caspian Aldermere"),
                chat("c", "Odalys Firthwood")},
               50, c.bar == InsetsBar::Sharing ? gate : nullptr);
    if (c.bar == InsetsBar::Sharing) {
        showTabBar(true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(shareFromFeed());
        // The result is kept and not asserted at once, so that the gate can be opened first and no
        // answer stays held if this wait failed.
        const bool switchShown = qvtest::runMainLoopUntil([&] {
            drain();
            return screen->chatsContactsNavigationController()->fakeNavigationBarContentView() &&
                   !platform::Application::shared()->isIgnoringInteractionEvents();
        });
        gate->open();
        ASSERT_TRUE(switchShown);
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            drain();
            return chatNames().size() == 3;
        }));
    } else {
        openTab();
        ASSERT_FALSE(HasFatalFailure());
    }
    waitForTouches();
    // The picker is entered before any search begins, so the cases that have both open the search
    // on top of the picker.
    if (c.bar == InsetsBar::PickingAGroup) {
        ASSERT_TRUE(tapBarButton("More"));
        drain();
        ASSERT_TRUE(tapSheetAction("Create group"));
        waitForTouches();
    }
    if (c.searching) {
        ASSERT_TRUE(tap(screen->searchView()->searchBar()));
        waitForTouches();
        ASSERT_TRUE(screen->isSearchModeEnabled());
    }
    settleLists();
    auto list = shownList();
    ASSERT_TRUE(list);
    // The position of the content follows from the inset only while the list rests at its top, so
    // everything below depends on this.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        return std::abs(list->contentOffset().y + list->contentInset().top) < 0.5;
    })) << "the list does not rest at its top: offset "
        << list->contentOffset().y << ", inset " << list->contentInset().top;
    window->window->layoutIfNeeded();

    auto panel = screen->permissionsView();
    const bool panelShown = !panel->isHidden() && panel->alpha() > 0;
    // While searching, picking or sharing no panel is expected even with access denied, so this
    // also catches one that did not step aside.
    EXPECT_EQ(panelShown, c.panel);
    auto fake = screen->chatsContactsNavigationController()->fakeNavigationBarView();
    const double barBottom = inWindow(fake).maxY();
    const auto strip = inWindow(screen->searchView());
    // Picks the lowest thing over the list. Say the fake bar ends at 108: a panel 100 high under
    // it gives 208, a search strip 44 high pinned there gives 152, and with neither the content
    // starts at 108.
    const double lowest = c.searching  ? strip.maxY()
                          : panelShown ? inWindow(panel).maxY()
                                       : barBottom;
    const double contentTop = inWindow(list).origin.y + list->contentInset().top;
    EXPECT_NEAR(contentTop, lowest, 0.5) << "bar " << barBottom << ", strip " << strip.origin.y;
    // While searching, the strip is pinned right under the bar. At rest it starts where the
    // content does, on top of the list's spacer, and so moves with the list.
    EXPECT_NEAR(strip.origin.y, c.searching ? barBottom : contentTop, 0.5);
    // A visible panel must join the bar without a gap or an overlap.
    if (panelShown) {
        EXPECT_NEAR(inWindow(panel).origin.y, barBottom, 0.5);
    }

    // The chats list is searched by name. In the other two lists row 1 is taken, the one after the
    // spacer at row 0.
    auto first = list->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(
        list == screen->chatsTableView() ? rowOfChat("Bertil Sandquell") : 1, 0));
    ASSERT_TRUE(first) << "the first row is not in view";
    // Comparing the content's start with the strip is not enough, as the spacer might be too
    // small; the first real row has to clear the strip as well.
    EXPECT_GE(inWindow(first).origin.y, strip.maxY() - 0.5) << "the first row lies under the strip";
    EXPECT_LE(inWindow(first).maxY(), inWindow(list).maxY());
}

constexpr auto kInsetsDenied = platform::AddressBookAccessStatus::Denied;
constexpr auto kInsetsGranted = platform::AddressBookAccessStatus::Granted;

// Three bars, with and without a search, for two kinds of access: twelve cases. Only the first
// expects the panel.
INSTANTIATE_TEST_SUITE_P(
    BarSearchAndPanel, ContactsInsetsTest,
    ::testing::Values(InsetsCase{InsetsBar::Tab, false, kInsetsDenied, true},
                      InsetsCase{InsetsBar::Tab, false, kInsetsGranted, false},
                      InsetsCase{InsetsBar::Tab, true, kInsetsDenied, false},
                      InsetsCase{InsetsBar::Tab, true, kInsetsGranted, false},
                      InsetsCase{InsetsBar::PickingAGroup, false, kInsetsDenied, false},
                      InsetsCase{InsetsBar::PickingAGroup, false, kInsetsGranted, false},
                      InsetsCase{InsetsBar::PickingAGroup, true, kInsetsDenied, false},
                      InsetsCase{InsetsBar::PickingAGroup, true, kInsetsGranted, false},
                      InsetsCase{InsetsBar::Sharing, false, kInsetsDenied, false},
                      InsetsCase{InsetsBar::Sharing, false, kInsetsGranted, false},
                      InsetsCase{InsetsBar::Sharing, true, kInsetsDenied, false},
                      InsetsCase{InsetsBar::Sharing, true, kInsetsGranted, false}),
    [](const ::testing::TestParamInfo<InsetsCase>& row) {
        // Gives names such as "SharingSearchingDenied", put together from the bar, the search and
        // the access. The expected panel is left out, because the other three already make each
        // name unique.
        const char* bar = row.param.bar == InsetsBar::Tab             ? "Tab"
                          : row.param.bar == InsetsBar::PickingAGroup ? "PickingAGroup"
                                                                      : "Sharing";
        return std::string(bar) + (row.param.searching ? "Searching" : "AtRest") +
               (row.param.access == kInsetsDenied ? "Denied" : "Granted");
    });

} // namespace
