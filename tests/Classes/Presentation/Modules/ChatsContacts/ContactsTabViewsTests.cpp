/*
 * Drives the contacts tab's views, cells and cell items directly, without a screen or a server. A
 * typical case builds a view with a fixed frame, sets its inputs, forces a layout pass and
 * compares the frames with numbers worked out from that size. The row tests go one step further
 * back: they fill a model, hand it to a cell item, let configureCell write it into a cell and read
 * the cell's labels, colours and buttons. The list tests run the data display manager against a
 * real table, where a spacer row at the top holds the offset and shifts the contacts down by one.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVContactTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVContactsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatsContactsSearchTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVServerContactTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVContactsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsSwitchView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVContactsPermissionsViewDelegate.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TextField.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A count of zero or less gives an empty text, and the badge then measures exactly as its bare
// label. A shown count adds the margins on both sides: 7 + 7 = 14 to the width and 5 + 5 = 10 to
// the height.
TEST(ContactsCountView, ShowsAPlusCountAndMeasuresWithItsMargins) {
    struct Case {
        int64_t count;
        std::string text;
    };
    for (const Case& c : {Case{0, ""}, Case{-1, ""}, Case{3, "+3"}, Case{12, "+12"}}) {
        SCOPED_TRACE(c.count);
        QVCountView badge;
        badge.setContentMargins({5, 7, 5, 7});
        badge.setCount(c.count);
        EXPECT_EQ(badge.label()->text(), c.text);
        // Label and badge are measured against the same 100 by 100 bound, so the comparison holds
        // whatever size the font gives the text.
        const platform::Size label = badge.label()->sizeThatFits({100, 100});
        const platform::Size fitted = badge.sizeThatFits({100, 100});
        if (c.text.empty()) {
            EXPECT_EQ(fitted, label);
        } else {
            EXPECT_EQ(fitted.width, label.width + 14);
            EXPECT_EQ(fitted.height, label.height + 10);
        }
        // Layout uses the margins even when the text is empty: a 40 by 24 badge leaves 40 - 14 =
        // 26 by 24 - 10 = 14 for the label, starting at (7, 5).
        badge.setFrame({0, 0, 40, 24});
        badge.layoutIfNeeded();
        EXPECT_EQ(badge.label()->frame(), (platform::Rect{7, 5, 26, 14}));
    }
}

// Counts presses instead of keeping a flag, so a tap delivered twice would show as 2.
class RecordingPanelDelegate final : public QVContactsPermissionsViewDelegate {
public:
    void contactsPermissionsViewButtonPressed(QVContactsPermissionsView&) override { ++presses; }
    int presses = 0;
};

TEST(ContactsPermissionsPanel, KeepsItsTextColumnWideEnoughAndShowsTitlesInCapitals) {
    struct Case {
        double illustrationWidth;
        double containerLeft;
        double containerWidth;
        double illustrationLeft;
    };
    // The text column ends at 304 in both cases, 16 points short of the panel's 320. A 60-point
    // illustration sits at 8, so the column starts at 8 + 60 + 8 = 76 and is 228 wide. With 120
    // points the same sum gives 136 and leaves 168 for text; instead the column is 223 wide from
    // 81, and the illustration moves left to 81 - 8 - 120 = -47, partly off the panel.
    for (const Case& c : {Case{60, 76, 228, 8}, Case{120, 81, 223, 73 - 120}}) {
        SCOPED_TRACE(c.illustrationWidth);
        auto panel = QVContactsPermissionsView::create({0, 0, 320, 132});
        // The illustration's width is the input here, so it has to be set before the layout pass;
        // its origin of 0 is replaced by that pass, as the expected left edges show.
        panel->imageView()->setFrame({0, 0, c.illustrationWidth, 80});
        panel->setActionTitle("Find my contacts");
        panel->layoutIfNeeded();
        // Both the stored title and the button's title read back in capitals, so a caller that
        // compares actionTitle with the text it set will not find them equal.
        EXPECT_EQ(panel->actionTitle(), "FIND MY CONTACTS");
        EXPECT_EQ(panel->button()->titleForState(platform::ControlState::Normal),
                  "FIND MY CONTACTS");
        EXPECT_EQ(Frame::height(*panel->button()), 32);
        EXPECT_EQ(Frame::left(*panel->containerView()), c.containerLeft);
        EXPECT_EQ(Frame::width(*panel->containerView()), c.containerWidth);
        EXPECT_EQ(Frame::right(*panel->containerView()), 304);
        EXPECT_EQ(Frame::left(*panel->imageView()), c.illustrationLeft);
        EXPECT_EQ(Frame::top(*panel->button()), Frame::bottom(*panel->label()) + 12);
    }
}

// The first tap happens while no delegate is set and has to pass without effect. The count of 1
// after the second tap also shows that the earlier press was not kept and delivered later. The
// local shared pointer keeps the delegate alive to the end of the test, however the panel holds
// it.
TEST(ContactsPermissionsPanel, ATapReachesOnlyADelegate) {
    auto panel = QVContactsPermissionsView::create({0, 0, 320, 132});
    panel->button()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    auto delegate = std::make_shared<RecordingPanelDelegate>();
    panel->delegate = delegate;
    panel->button()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(delegate->presses, 1);
    panel->showButtonLoader();
    EXPECT_TRUE(panel->button()->isLoading());
    panel->hideButtonLoader();
    EXPECT_FALSE(panel->button()->isLoading());
}

TEST(ContactsSwitchView, NewItemsReplaceEverySegmentAndSelectNone) {
    auto shown = std::make_shared<QVChatsSwitchView>(platform::Rect{0, 0, 320, 44});
    auto& view = *shown;
    // An empty list is set first, so the view has to cope with no segments before it has had some.
    view.setItems({});
    EXPECT_EQ(view.segmentedControl()->numberOfSegments(), 0u);
    view.setItems({"Your network", "All contacts"});
    // Index 1 still exists after the next setItems, which also brings two segments. The expected
    // kNoSegment therefore comes from the replacement itself and not from an index that fell out
    // of range.
    view.segmentedControl()->setSelectedSegmentIndex(1);
    view.setItems({"Your network", "New group"});
    EXPECT_EQ(view.segmentedControl()->numberOfSegments(), 2u);
    EXPECT_EQ(view.segmentedControl()->titleForSegmentAtIndex(1), "New group");
    EXPECT_EQ(view.segmentedControl()->selectedSegmentIndex(),
              platform::SegmentedControl::kNoSegment);
    EXPECT_EQ(view.items(), (std::vector<std::string>{"Your network", "New group"}));
    EXPECT_EQ(Frame::centerX(*view.segmentedControl()), 160);
}

// Shared by the search view and the search cell, which must style their bars alike. The fatal
// check guards the dereference after it, but it returns from this helper alone: the calling test
// carries on. The background view has to exist and be fully transparent, so removing it would fail
// as well.
void expectRestyled(const platform::SearchBar& bar) {
    EXPECT_EQ(bar.placeholder(), "Search");
    ASSERT_TRUE(bar.backgroundView());
    EXPECT_EQ(bar.backgroundView()->alpha(), 0);
    EXPECT_EQ(bar.searchTextField()->backgroundColor(), ApplicationColors::qv_black9Color());
}

// Hidden, Cancel waits just outside the right edge and the bar spans the strip less its margins;
// shown, Cancel keeps its fitted width at the right margin and the bar ends where it begins.
TEST(ContactsSearchView, TheBarMakesRoomForCancelOnlyWhileItShows) {
    auto view = std::make_shared<QVChatsContactsSearchView>(platform::Rect{0, 0, 320, 60});
    expectRestyled(*view->searchBar());
    auto cancel = view->cancelButton();
    EXPECT_EQ(cancel->titleForState(platform::ControlState::Normal), "Cancel");
    EXPECT_TRUE(cancel->isHidden());
    // The fitted width is read before the first layout, so the button must already have its size
    // by then. Later expectations are written in terms of it and so do not depend on font metrics.
    const double fitted = Frame::width(*cancel);
    EXPECT_GT(fitted, 0);
    view->layoutIfNeeded();
    // With Cancel hidden the bar takes 320 - 8 - 8 = 304 points, and 15 points above and below
    // leave 30 of the strip's 60. The bottom line fills the last point, from 59 to 60.
    EXPECT_EQ(view->searchBar()->frame(), (platform::Rect{8, 15, 304, 30}));
    EXPECT_EQ(Frame::left(*cancel), 320);
    EXPECT_EQ(view->bottomLineView()->frame(), (platform::Rect{0, 59, 320, 1}));

    cancel->setHidden(false);
    // layoutIfNeeded acts on a view that is marked for layout, so the test marks the strip itself
    // and does not rely on setHidden to do it.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    // The right margin puts Cancel's right edge at 320 - 8 = 312, so it begins at 312 - fitted.
    // The bar ends at 8 + 304 - fitted, the same point, so the two touch without overlapping.
    EXPECT_EQ(cancel->frame(), (platform::Rect{312 - fitted, 5, fitted, 50}));
    EXPECT_EQ(view->searchBar()->frame(), (platform::Rect{8, 15, 304 - fitted, 30}));
    // The comparison includes the order, and later subviews are drawn in front of earlier ones, so
    // adding the views in another order would fail here.
    EXPECT_EQ(view->subviews(), (std::vector<std::shared_ptr<platform::View>>{
                                    view->searchBar(), cancel, view->bottomLineView()}));
}

// The cell's bar fills its content less fixed margins, and a cell too small for them gets an
// empty bar rather than a negative one.
TEST(ContactsSearchCell, HoldsItsBarInsideTheMarginsAndNeverBelowNothing) {
    struct Case {
        platform::Size cell;
        platform::Rect container;
    };
    // The margins take 26 points of width and 30 of height: 320 by 60 leaves 294 by 30, and 100 by
    // 31 leaves 74 by 1. A 26 by 30 cell comes to exactly zero, while 20 by 12 would give -6 by
    // -18 and is held at zero.
    for (const Case& c : {Case{{320, 60}, {8, 15, 294, 30}}, Case{{26, 30}, {8, 15, 0, 0}},
                          Case{{20, 12}, {8, 15, 0, 0}}, Case{{100, 31}, {8, 15, 74, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.cell.width << "x" << c.cell.height);
        auto cell = std::make_shared<QVChatsContactsSearchTableViewCell>();
        cell->setFrame({0, 0, c.cell.width, c.cell.height});
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->containerView()->frame(), c.container);
        // The bar is a child of the container, so its frame is in the container's coordinates:
        // origin zero and the container's size.
        EXPECT_EQ(cell->searchBar()->frame(),
                  (platform::Rect{0, 0, c.container.size.width, c.container.size.height}));
        EXPECT_EQ(cell->searchBar()->superview(), cell->containerView());
        EXPECT_FALSE(cell->searchBar()->delegate());
        EXPECT_EQ(cell->selectionStyle(), platform::TableViewCellSelectionStyle::None);
        EXPECT_EQ(cell->contentView()->backgroundColor(), platform::Color::whiteColor());
        expectRestyled(*cell->searchBar());
    }
}

// The member flag decides whether a profileID is set. Contact rows hide their invite button for a
// person who has one, as the cell reuse test shows.
std::shared_ptr<QVServerContact> contact(const std::string& id, bool member) {
    auto person = std::make_shared<QVServerContact>();
    person->uniqueID = id;
    person->displayName = "Person " + id;
    if (member) person->profileID = "prof_" + id;
    return person;
}

// The first argument sets the page length and the second where the numbering starts, so
// contacts(50, 50) continues a first page of 50 with identifiers 50 to 99. Even numbers are
// members, which mixes both kinds of row in a page.
std::vector<std::shared_ptr<QVServerContact>> contacts(size_t count, size_t first = 0) {
    std::vector<std::shared_ptr<QVServerContact>> page;
    for (size_t index = first; index < first + count; ++index)
        page.push_back(contact(std::to_string(index), index % 2 == 0));
    return page;
}

// The factory and the offset of 60 are in place before a test displays anything, so the first
// display already has its spacer. The manager is declared after the table and is therefore
// destroyed before it.
class ContactsListTest : public ::testing::Test {
protected:
    ContactsListTest() {
        manager.cellItemsFactory = std::make_shared<QVContactsCellItemsFactory>();
        manager.setTopOffset(60);
    }
    // Counts the spacer too: with an offset set, 50 contacts read as 51 rows.
    size_t rows() const { return static_cast<size_t>(table->numberOfRowsInSection(0)); }

    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 480});
    QVContactsDataDisplayManager manager;
};

TEST_F(ContactsListTest, KeepsItsSpacerAndAppendsPagesAfterTheLastRow) {
    // An empty list still gets the spacer in this manager, hence one row of 60 points.
    manager.displayObjectsInTableView({}, table);
    ASSERT_EQ(rows(), 1u);
    EXPECT_EQ(table->rectForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0))
                  .size.height,
              60);
    manager.displayObjectsInTableView(contacts(50), table);
    EXPECT_EQ(rows(), 51u);
    manager.appendObjects({});
    EXPECT_EQ(rows(), 51u);
    manager.appendObjects(contacts(50, 50));
    ASSERT_EQ(rows(), 101u);
    // The spacer is item 0, so contacts 0 to 99 fill items 1 to 100 and the last one has
    // identifier 99. The fatal row check before this stops the test if the second page was not
    // added.
    auto last = std::dynamic_pointer_cast<QVContactTableViewCellItem>(
        manager.tableViewManager()->sectionItems().front()->cellItems()[100]);
    EXPECT_EQ(last->object->uniqueID, "99");
    // An offset of 0 removes the spacer row, 30 inserts it again, and 60 resizes the row already
    // there, so the count goes 100, 101, 101. The counts are read at once, so the row change may
    // not wait for the animation to finish.
    manager.setTopOffsetAnimated(0, true);
    EXPECT_EQ(rows(), 100u);
    manager.setTopOffsetAnimated(30, false);
    EXPECT_EQ(rows(), 101u);
    manager.setTopOffsetAnimated(60, false);
    EXPECT_EQ(rows(), 101u);
    EXPECT_EQ(table->rectForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0))
                  .size.height,
              60);
}

// One cell is configured three times, as a table does when it reuses cells. The press counters are
// declared before the items whose blocks capture them by reference, so they outlive those blocks.
TEST_F(ContactsListTest, AReusedCellShowsAndReportsOnlyItsCurrentContact) {
    auto cell = std::make_shared<QVServerContactTableViewCell>();
    cell->setFrame({0, 0, 320, 44});
    int invitedOld = 0;
    int invitedNew = 0;
    auto old = std::make_shared<QVContactTableViewCellItem>();
    old->object = contact("1", false);
    old->inviteButtonPressedBlock = [&] { ++invitedOld; };
    old->configureCell(cell);
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->inviteButton()->isHidden());
    // The label's width is remembered with the invite button shown and compared after it is
    // hidden: the text column must not grow or shrink with the button.
    const double width = Frame::width(*cell->textLabel());
    auto member = std::make_shared<QVContactTableViewCellItem>();
    member->object = contact("2", true);
    member->configureCell(cell);
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->inviteButton()->isHidden());
    EXPECT_EQ(Frame::width(*cell->textLabel()), width);
    EXPECT_EQ(Frame::left(*cell->textLabel()), 64);
    auto next = std::make_shared<QVContactTableViewCellItem>();
    next->object = contact("3", false);
    next->inviteButtonPressedBlock = [&] { ++invitedNew; };
    next->configureCell(cell);
    // The press comes after the third configuration. If the cell kept the first item's block as
    // well, invitedOld would be 1 here.
    cell->inviteButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(invitedOld, 0);
    EXPECT_EQ(invitedNew, 1);
    EXPECT_EQ(cell->textLabel()->text(), "Person 3");
}

// The chat row by kind, mode, preview, own last message and unread count.
TEST(ContactsChatRow, ShowsPreviewAgeCountAndTintAsTheChatAndModeSay) {
    struct Case {
        const char* name;
        bool group;
        bool usersMode;
        std::optional<std::string> description;
        bool ownLast;
        int64_t unread;
        std::string subtitle;
        bool tinted;
        std::string count;
        std::string sender = "Caspian";
    };
    const Case cases[] = {
        {"one-to-one", false, false, "See you", false, 0, "See you", false, ""},
        {"own message", false, false, "See you", true, 0, "You: See you", false, ""},
        {"group sender", true, false, "Agreed", false, 2, "Caspian: Agreed", true, "+2"},
        {"group own", true, false, "Agreed", true, 0, "You: Agreed", false, ""},
        // A right-to-left name first would turn the whole row around.
        {"group sender in Arabic", true, false, "Agreed", false, 0, "\u200Eيوسف: Agreed", false, "",
         "يوسف"},
        {"group empty", true, false, "", false, 0, "Created at: Mar 04 2026", false, ""},
        {"one-to-one empty", false, false, std::nullopt, false, 0, "", false, ""},
        {"users mode", false, true, "See you", false, 3, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chat = std::make_shared<QVChat>();
        chat->uniqueID = "c";
        chat->displayName = "Deal";
        chat->isGroupChat = c.group;
        chat->chatDescription = c.description;
        chat->unreadMessagesCount = c.unread;
        chat->displayTime = platform::Clock::current()->now() - std::chrono::hours(50);
        // Here the subtitle prints the date, so the time is fixed. Noon UTC stays on March 4 in
        // time zones less than twelve hours away from UTC. The other cases use a time relative to
        // the clock and check merely whether a date text is there.
        if (c.group && c.description && c.description->empty())
            chat->displayTime = QVDate(std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) +
                                       std::chrono::hours(12));
        chat->lastSender = std::make_shared<QVChatMember>();
        chat->lastSender->uniqueID = c.ownLast ? "me" : "prof_caspian";
        chat->lastSender->name = c.sender;
        QVChatTableViewCellItem item;
        item.object = chat;
        item.isUserModeEnabled = c.usersMode;
        // The item learns through this block who the current user is. The last sender's identifier
        // "me" makes it answer true, which gives the "You: " prefix.
        item.currentUserBlock = [](const std::string& id) { return id == "me"; };
        auto cell = std::make_shared<QVChatTableViewCell>();
        cell->setFrame({0, 0, 375, 80});
        item.configureCell(cell);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->subtitleLabel()->text(), c.subtitle);
        EXPECT_EQ(item.cellColor(), c.tinted ? platform::Color::fromRGB(242, 248, 253)
                                             : platform::Color::whiteColor());
        EXPECT_EQ(cell->contentView()->backgroundColor(), item.cellColor());
        EXPECT_EQ(cell->countView()->label()->text(), c.count);
        EXPECT_EQ(cell->checkBoxHidden, !c.usersMode);
        EXPECT_EQ(cell->dateLabel()->text().empty(), c.usersMode);
        EXPECT_EQ(Frame::width(*cell->profilesView()), 48);
    }
}

TEST(ContactsChatRow, ADisabledRowIsDimmedAndTakesNoTouchesAndRecentTimeReadsJustNow) {
    auto chat = std::make_shared<QVChat>();
    chat->displayName = "Deal";
    // A display time thirty seconds ahead of the clock must still read as "Just now", not as a
    // negative age. The chat has no last sender and the item no currentUserBlock, so configureCell
    // has to manage without them; the cell is not laid out either.
    chat->displayTime = platform::Clock::current()->now() + std::chrono::seconds(30);
    QVChatTableViewCellItem item;
    item.object = chat;
    item.isDisabled = true;
    auto cell = std::make_shared<QVChatTableViewCell>();
    item.configureCell(cell);
    EXPECT_EQ(cell->contentView()->alpha(), 0.3);
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    EXPECT_EQ(cell->dateLabel()->text(), "Just now");
}

} // namespace
