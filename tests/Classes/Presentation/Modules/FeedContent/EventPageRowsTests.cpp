/*
 * Takes an event through the page's row pipeline once per action type. The section factory turns
 * the event into rows, the data display manager puts them in a table, and selecting the action row
 * ends in a call on a recording output. For each type the test compares the row's presence, title,
 * enabled state and reported action, then taps again to check that a running action is not sent
 * twice.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewController.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

namespace {

// Records only the calls a row can cause and leaves the page's other events empty. Requested
// addresses go into the same list, so an unexpected one would break the comparison with the
// expected action.
class RecordingEventPageEvents final : public QVEventViewOutput {
public:
    void didTriggerViewReadyEvent() override {}
    void didTriggerInitialViewWillAppearEvent() override {}
    void didTriggerInvitationEvent() override { calls.push_back("invite"); }
    void didTriggerRSVPEvent() override { calls.push_back("rsvp"); }
    void didTriggerRSVPCancelEvent() override { calls.push_back("cancel"); }
    void didTriggerViewWillAppearEvent() override {}
    void bookmarkButtonPressed() override {}
    void chatButtonPressed() override {}
    void retryButtonPressed() override {}
    void didRequestURL(const platform::URL& url) override { calls.push_back(url.absoluteString()); }

    std::vector<std::string> calls;
};

// Every action type the server may send, as the member sees and taps it.
TEST(EventPageActionRow, TitleStateAndRequestFollowTheActionType) {
    // Type 0 gives no action row at all. Type 9 shows the fallback: the row looks like an enabled
    // invitation request, yet tapping it sends nothing and starts no loader.
    const struct {
        int32_t actionType;
        bool hasRow;
        const char* title;
        bool enabled;
        const char* sends;
    } cases[] = {
        {0, false, "", false, ""},
        {1, true, "REQUEST INVITATION", true, "invite"},
        {2, true, "INVITATION PENDING", false, ""},
        {3, true, "RSVP", true, "rsvp"},
        {4, true, "CANCEL RSVP", true, "cancel"},
        {9, true, "REQUEST INVITATION", true, ""},
    };
    for (const auto& c : cases) {
        // Adds the action type to every failure message of this round.
        SCOPED_TRACE(c.actionType);
        auto event = std::make_shared<QVEvent>();
        event->actionType = c.actionType;
        event->about = "<p>About</p>";
        QVEventSectionItemsFactory factory;
        factory.cellItemsFactory = std::make_shared<QVEventCellItemsFactory>();
        const auto sections = factory.sectionItemsForObjects({event});
        ASSERT_EQ(sections.size(), 1u);
        const auto& rows = sections.front()->cellItems();
        // The info row is always last, so the action row, when present, is the first of two.
        ASSERT_EQ(rows.size(), c.hasRow ? 2u : 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(rows.back()));
        // Without an action row there is nothing to tap, and the code below relies on rows.front()
        // being that row.
        if (!c.hasRow) continue;

        auto controller = std::make_shared<platform::ViewController>();
        auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 600});
        controller->view()->addSubview(table);
        presentationtest::NavigationWindow window(controller);
        auto events = std::make_shared<RecordingEventPageEvents>();
        auto manager = std::make_shared<QVEventDataDisplayManager>();
        manager->output = events;
        manager->displaySectionItemsInTableView(sections, table);
        // The manager may take over the sections only after the main loop has run, so the test
        // waits until it holds them before laying out the table.
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return manager->tableViewManager()->sectionItems() == sections; }));
        table->layoutIfNeeded();
        const auto path = platform::IndexPath::indexPathForRowInSection(0, 0);
        auto cell = std::dynamic_pointer_cast<QVEventRequestTableViewCell>(
            table->cellForRowAtIndexPath(path));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->text(), c.title);
        EXPECT_EQ(cell->enabled(), c.enabled);
        EXPECT_EQ(table->rectForRowAtIndexPath(path).size.height, 68);

        // Calls the table manager's selection method directly, the same entry point used for the
        // second tap below.
        manager->tableViewManager()->tableViewDidSelectRowAtIndexPath(*table, path);
        EXPECT_EQ(events->calls, std::string(c.sends).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.sends});
        // The unchecked cast relies on the cell test above, which has already shown that row 0 is
        // the request row.
        auto item = std::static_pointer_cast<QVEventRequestTableViewCellItem>(rows.front());
        // An action runs with the loader on; a second tap meanwhile sends nothing more.
        EXPECT_EQ(item->loaderEnabled, !std::string(c.sends).empty());
        manager->tableViewManager()->tableViewDidSelectRowAtIndexPath(*table, path);
        // At most one, because some action types send nothing even on the first tap.
        EXPECT_LE(events->calls.size(), 1u);
        // Neither tap may leave the row selected, whether or not it sent anything.
        EXPECT_FALSE(table->indexPathForSelectedRow());
    }
}

} // namespace
