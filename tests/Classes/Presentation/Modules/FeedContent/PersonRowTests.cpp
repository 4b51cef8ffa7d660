/*
 * Exercises the person row at a table width of 375 points: its frames, its layouts with and
 * without a firm, its reuse and the tap on its firm link. Each test hands items to the fixture,
 * which wraps them in one section, gives that to the table manager and lays the table out at once,
 * so the checks read finished frames. The item writes its strings into the cell's labels, and the
 * expected layout follows from which of them are empty. A cell changed after that needs another
 * layout pass before its frames are read.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCellItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

namespace {

// A using row as the ranking list and the account screen make them: the base first, then texts.
class PersonRowTestItem final : public QVProfileTableViewCellItem {
public:
    PersonRowTestItem(std::string shownName, std::string shownJobTitle, std::string shownFirm)
        : name(std::move(shownName)), jobTitle(std::move(shownJobTitle)),
          firm(std::move(shownFirm)) {}

    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override {
        QVProfileTableViewCellItem::configureCell(cell);
        // The cast is unchecked, so this item must be paired with a QVProfileTableViewCell and no
        // other cell class.
        auto row = std::static_pointer_cast<QVProfileTableViewCell>(cell);
        row->nameLabel()->setText(name);
        row->jobTitleLabel()->setText(jobTitle);
        row->firmButton()->titleLabel()->setText(firm);
        // The geometry depends on which texts are empty, so the old layout is marked stale; the
        // frames change at the next layout pass, not here.
        row->setNeedsLayout();
    }

    // Left public and mutable so that a test can change a value and have the same item configured
    // again.
    std::string name, jobTitle, firm;
};

class PersonRowHost : public testing::Test {
protected:
    // The default member initialiser has already made the table when this body runs. The table is
    // in the view before the window is built around the controller.
    PersonRowHost() {
        auto controller = std::make_shared<platform::ViewController>();
        controller->view()->addSubview(table);
        window = std::make_unique<presentationtest::NavigationWindow>(controller);
        table->setFrame({0, 0, 375, 600});
        manager = KVBTableViewManager::createWithTableView(table);
    }

    // Replaces all rows with one section of these items, in order, and returns the first row's
    // cell. The iterator pair converts each pointer to the base item type, since a vector of
    // derived pointers does not convert as a whole.
    std::shared_ptr<QVProfileTableViewCell>
    show(std::vector<std::shared_ptr<PersonRowTestItem>> items) {
        manager->setSectionItems({std::make_shared<KVBTableViewSectionItem>(
            KVBTableViewSectionItem::CellItems(items.begin(), items.end()))});
        table->layoutIfNeeded();
        return cellAt(0);
    }

    // The table's layout places the cell; the cell's own pass places its labels and images, so it
    // runs before the cell is handed out. Null if the row has no cell of this class, which callers
    // must assert.
    std::shared_ptr<QVProfileTableViewCell> cellAt(int64_t row) {
        auto cell = std::dynamic_pointer_cast<QVProfileTableViewCell>(
            table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(row, 0)));
        if (cell) cell->layoutIfNeeded();
        return cell;
    }

    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();
    std::shared_ptr<KVBTableViewManager> manager;
    // Declared last and so destroyed first, before the manager and the table.
    std::unique_ptr<presentationtest::NavigationWindow> window;
};

TEST_F(PersonRowHost, AvatarAndTextColumnSitInTheHundredPointRow) {
    auto cell = show({std::make_shared<PersonRowTestItem>("Ada", "Partner", "Northwind")});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->frame().size.height, 100);
    // The avatar is centred in the row: (100 - 64) / 2 = 18 above and below.
    EXPECT_EQ(cell->avatarImageView()->frame(), (platform::Rect{16, 18, 64, 64}));
    // The text column starts one margin after the avatar: 16 + 64 + 16 = 96.
    EXPECT_EQ(cell->nameLabel()->frame().origin.x, 96);
    EXPECT_EQ(cell->nameLabel()->frame().maxX(), cell->contentView()->bounds().size.width - 16);
    // The 60-point circle: the mask's hole is the avatar inset by 2 all round.
    EXPECT_TRUE(cell->avatarMaskLayer()->path().has_value());
}

TEST_F(PersonRowHost, AFirmAddsItsLinkAndLogoAndMovesTheNameUp) {
    // Firm mode needs both a firm text and the switch; with either missing, the name moves down
    // and the job title may take two lines.
    const struct {
        const char* firm;
        bool shouldShowFirmInfo;
        bool firmMode;
        double nameTop;
        int64_t jobTitleLines;
    } cases[] = {{"Northwind", true, true, 18, 1},
                 {"", true, false, 27, 2},
                 {"Northwind", false, false, 27, 2}};
    for (const auto& c : cases) {
        auto cell = show({std::make_shared<PersonRowTestItem>("Ada", "Partner", c.firm)});
        ASSERT_TRUE(cell);
        // Set in every round, since the table may hand back the cell of the round before. The
        // layout done in show() came before this call, so a second pass follows.
        cell->setShouldShowFirmInfo(c.shouldShowFirmInfo);
        cell->layoutIfNeeded();
        SCOPED_TRACE(c.firm + std::string(c.shouldShowFirmInfo ? " shown" : " not shown"));
        EXPECT_EQ(cell->firmButton()->isHidden(), !c.firmMode);
        EXPECT_EQ(cell->firmLogoImageView()->isHidden(), !c.firmMode);
        EXPECT_EQ(cell->firmBorderLayer()->isHidden(), !c.firmMode);
        EXPECT_EQ(cell->nameLabel()->frame().origin.y, c.nameTop);
        EXPECT_EQ(cell->jobTitleLabel()->numberOfLines(), c.jobTitleLines);
        // A 21-point name and a 6-point gap: the title starts at 18 + 27 = 45 with a firm and at
        // 27 + 27 = 54 without.
        EXPECT_EQ(cell->jobTitleLabel()->frame().origin.y, c.nameTop + 21 + 6);
        if (c.firmMode) {
            EXPECT_EQ(cell->firmButton()->frame().origin.y,
                      cell->jobTitleLabel()->frame().maxY() + 6);
            // The logo sits on the avatar's lower right corner, in a 2-point rim.
            EXPECT_EQ(cell->firmLogoImageView()->frame(), (platform::Rect{64, 64, 24, 24}));
            // The rim adds 2 on each side of the logo: 64 - 2 = 62 and 24 + 2 * 2 = 28.
            EXPECT_EQ(cell->firmBorderLayer()->frame(), (platform::Rect{62, 62, 28, 28}));
        }
    }
}

TEST_F(PersonRowHost, ALongFirmNameMakesTheLinkAsWideAsTheTextColumnAndNoWider) {
    auto cell = show({std::make_shared<PersonRowTestItem>(
        "Ada", "Partner", "Northwind Capital Partners International Holdings Group Limited")});
    ASSERT_TRUE(cell);
    const double column = cell->nameLabel()->frame().size.width;
    // Left to itself the link must want more than the column, or the limit checked next would
    // never be put to use.
    ASSERT_GT(cell->firmButton()->sizeThatFits({1000, 0}).width, column);
    EXPECT_LE(cell->firmButton()->frame().size.width, column);
}

TEST_F(PersonRowHost, AnEmptyJobTitleCentresTheNameInEitherMode) {
    for (const char* firm : {"Northwind", ""}) {
        auto cell = show({std::make_shared<PersonRowTestItem>("Ada", "", firm)});
        ASSERT_TRUE(cell);
        // 50 is the middle of the 100-point row.
        EXPECT_EQ(cell->nameLabel()->center().y, 50) << firm;
    }
}

TEST_F(PersonRowHost, ACellReusedForAPersonWithoutAFirmHidesTheLogoAgain) {
    auto item = std::make_shared<PersonRowTestItem>("Ada", "Partner", "Northwind");
    auto cell = show({item});
    ASSERT_TRUE(cell && !cell->firmLogoImageView()->isHidden());
    item->firm = "";
    manager->setSectionItems(
        {std::make_shared<KVBTableViewSectionItem>(KVBTableViewSectionItem::CellItems{item})});
    table->layoutIfNeeded();
    auto reused = cellAt(0);
    ASSERT_TRUE(reused);
    // The same pointer shows that the cell was reused; a new cell could have its logo hidden from
    // the start and prove nothing.
    EXPECT_EQ(reused, cell);
    EXPECT_TRUE(reused->firmLogoImageView()->isHidden());
    EXPECT_TRUE(reused->firmBorderLayer()->isHidden());
}

TEST_F(PersonRowHost, TappingTheFirmLinkRunsTheItemsCallbackWhenThereIsOne) {
    auto with = std::make_shared<PersonRowTestItem>("Ada", "Partner", "Northwind");
    auto without = std::make_shared<PersonRowTestItem>("Bo", "Analyst", "Eastgate");
    int requests = 0;
    with->itemDidRequestShowFirmBlock = [&requests] { ++requests; };
    show({with, without});
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(cellAt(0)->firmButton()));
    EXPECT_EQ(requests, 1);
    // This item's callback is unset: the tap must still reach the button, and the count must stay
    // at 1.
    ASSERT_TRUE(finger.tapView(cellAt(1)->firmButton()));
    EXPECT_EQ(requests, 1);
}

} // namespace
