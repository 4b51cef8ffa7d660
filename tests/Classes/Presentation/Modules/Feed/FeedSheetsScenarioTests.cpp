#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Platform/SDK/VideoPlayerViewController.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/BarMetrics.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The home feed of the signed-in sample member, as the tab shows it, and the system screens its
// rows open: the share sheet, the video player and, past the report screen, the feed's own bar.
class FeedSheets : public settingstest::SettingsFixture {
protected:
    std::shared_ptr<QVFeedMainViewController> openFeed() {
        feed = std::dynamic_pointer_cast<QVFeedMainViewController>(openTab("Home"));
        if (!feed) return nullptr;
        if (!waitFor([this] { return feed->tableView->numberOfSections() > 1; })) return nullptr;
        return feed;
    }
    // The controller on top of everything the main window shows.
    std::shared_ptr<platform::ViewController> onTop() const {
        std::shared_ptr<platform::ViewController> top = mainWindow->rootViewController();
        while (top && top->presentedViewController())
            top = top->presentedViewController();
        return top;
    }
    template <class Screen> std::shared_ptr<Screen> waitForTop() {
        std::shared_ptr<Screen> screen;
        waitFor([&] {
            screen = std::dynamic_pointer_cast<Screen>(onTop());
            return screen != nullptr && !screen->isBeingPresented();
        });
        presentationtest::drainMainQueue();
        return screen;
    }
    // The first row, scrolled into view, whose cell passes `wanted`.
    template <class Cell>
    std::shared_ptr<Cell> firstCell(const std::function<bool(const Cell&)>& wanted) {
        auto table = feed->tableView;
        for (int64_t section = 0; section < table->numberOfSections(); ++section) {
            for (int64_t row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const auto path = platform::IndexPath::indexPathForRowInSection(row, section);
                table->scrollToRowAtIndexPathAtScrollPositionAnimated(
                    path, platform::TableViewScrollPosition::Middle, false);
                table->layoutIfNeeded();
                auto cell = std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath(path));
                if (cell && wanted(*cell)) return cell;
            }
        }
        return nullptr;
    }
    // Drags the first row with swipe buttons open to the side of the button and taps it; a
    // failure says which step failed.
    testing::AssertionResult tapSwipeButton(int64_t tag) {
        const bool right = tag < QVActionableTableViewCellItem::kReportTag;
        const int64_t wanted = right ? QVSwipeableCellStateRight : QVSwipeableCellStateLeft;
        // The feed's later sections can still be on their way on a loaded machine; when they
        // come they reload the rows, which closes the one just opened or moves it to another
        // cell, so the row is found again after each drag and the member drags again.
        // A row an earlier action left open on its other side only closes under the first drag.
        testing::AssertionResult failure = testing::AssertionFailure();
        for (int drag = 0; drag <= 4; ++drag) {
            std::shared_ptr<QVSwipeableTableViewCell> cell;
            waitFor([&] {
                cell =
                    firstCell<QVSwipeableTableViewCell>([&](const QVSwipeableTableViewCell& row) {
                        for (const auto& button : right ? row.rightButtons() : row.leftButtons())
                            if (button->tag() == tag) return true;
                        return false;
                    });
                return cell != nullptr;
            });
            if (!cell) return testing::AssertionFailure() << "no row offers the button";
            if (cell->state() == wanted) {
                for (const auto& button : right ? cell->rightButtons() : cell->leftButtons())
                    if (button->tag() == tag && presentationtest::tapVisiblePartOf(button))
                        return testing::AssertionSuccess();
                failure = testing::AssertionFailure() << "the open row's button took no tap";
            } else {
                failure = testing::AssertionFailure() << "the row is in state " << cell->state();
            }
            if (drag < 4 && !presentationtest::dragRowSideways(*cell->scrollView(),
                                                               cell->bounds().center(), right))
                return testing::AssertionFailure() << "the row took no drag";
        }
        return failure << " after four drags";
    }
    bool isOnScreen(const std::shared_ptr<platform::View>& view) const {
        if (!view || !view->window() || view->isHidden()) return false;
        const auto frame = view->convertRectToView(view->bounds(), nullptr);
        return !frame.isEmpty() && view->window()->bounds().contains(frame);
    }

    std::shared_ptr<QVFeedMainViewController> feed;
};

// Share on a row brings up the sheet over the feed with the item's text and link, Mail among
// its activities and a Cancel; Mail takes the item's mail and closes the sheet, Cancel closes a
// second one without any activity.
TEST_F(FeedSheets, ShareOffersTheItemsActivitiesAndClosesWithEither) {
    ASSERT_TRUE(openFeed());
    platform::ActivityViewController::clearPerformedActivities();
    ASSERT_TRUE(tapSwipeButton(QVActionableTableViewCellItem::kShareTag));
    auto sheet = waitForTop<platform::ActivityViewController>();
    ASSERT_TRUE(sheet) << "no share sheet";
    EXPECT_FALSE(sheet->textLabel()->text().empty());
    // A share info the server could not give is built from the item, without a link or a mail.
    const bool linked = !sheet->linkLabel()->text().empty();
    if (linked) {
        EXPECT_EQ(sheet->linkLabel()->text().rfind("http", 0), 0u) << sheet->linkLabel()->text();
    }
    EXPECT_TRUE(isOnScreen(sheet->textLabel()));
    EXPECT_TRUE(isOnScreen(sheet->cancelButton()));
    EXPECT_FALSE(sheet->buttonForActivityType(platform::UIActivityTypeCopyToPasteboard));
    // Each choice is an icon with its whole name under it.
    for (const auto& type : sheet->offeredActivityTypes()) {
        SCOPED_TRACE(type);
        auto choice = sheet->buttonForActivityType(type);
        ASSERT_TRUE(choice);
        choice->layoutIfNeeded();
        const auto& icon = choice->imageView();
        const auto& name = choice->titleLabel();
        ASSERT_TRUE(icon->image());
        EXPECT_EQ(icon->image()->name(),
                  platform::ActivityViewController::imageNameOfActivityType(type));
        EXPECT_TRUE(choice->bounds().contains(icon->frame()));
        EXPECT_TRUE(choice->bounds().contains(name->frame()));
        EXPECT_GE(name->frame().minY(), icon->frame().maxY());
        EXPECT_GE(name->frame().width(), name->sizeThatFits({0, 0}).width) << "the name is cut";
    }
    auto mail = sheet->buttonForActivityType(platform::UIActivityTypeMail);
    ASSERT_TRUE(isOnScreen(mail));
    EXPECT_TRUE(feed->view()->window()) << "the feed no longer shows under the sheet";

    ASSERT_TRUE(tap(mail)) << "the Mail button took no tap";
    ASSERT_TRUE(waitFor([&] { return onTop() != sheet; })) << "the sheet stayed";
    ASSERT_EQ(platform::ActivityViewController::performedActivities().size(), 1u);
    const auto& mailed = platform::ActivityViewController::performedActivities().front();
    EXPECT_EQ(mailed.activityType, platform::UIActivityTypeMail);
    if (linked) {
        EXPECT_TRUE(mailed.subject && !mailed.subject->empty());
        ASSERT_FALSE(mailed.items.empty());
        EXPECT_NE(std::get<std::string>(mailed.items.front()).find("<a href="), std::string::npos);
    }

    ASSERT_TRUE(tapSwipeButton(QVActionableTableViewCellItem::kShareTag));
    sheet = waitForTop<platform::ActivityViewController>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(tap(sheet->cancelButton()));
    EXPECT_TRUE(waitFor([&] { return onTop() != sheet; }));
    EXPECT_EQ(platform::ActivityViewController::performedActivities().size(), 1u);
}

// A big news row's play button opens the player with the video's title, its picture, a
// play button that plays and pauses, a position bar and Done, which closes it.
TEST_F(FeedSheets, APlayButtonOpensAPlayerThatPlaysPausesAndCloses) {
    ASSERT_TRUE(openFeed());
    // The list's later pages come in as it scrolls.
    std::shared_ptr<QVFeedNewsBigTableViewCell> row;
    ASSERT_TRUE(waitFor([&] {
        row = firstCell<QVFeedNewsBigTableViewCell>(
            [](const QVFeedNewsBigTableViewCell& cell) { return !cell.playButton->isHidden(); });
        return row != nullptr;
    })) << "no video in the feed";
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(row->playButton));
    auto player = waitForTop<platform::VideoPlayerViewController>();
    ASSERT_TRUE(player) << "no player";
    presentationtest::drainMainQueue();
    EXPECT_FALSE(player->titleLabel()->text().empty());
    EXPECT_EQ(player->videoURL()->absoluteString().rfind("https://www.youtube.com/watch?v=", 0),
              0u);
    EXPECT_TRUE(waitFor([&] { return player->posterView()->image().has_value(); }))
        << "no poster frame";
    for (const auto& shown : std::vector<std::shared_ptr<platform::View>>{
             player->titleLabel(), player->doneButton(), player->playButton(), player->posterView(),
             player->positionBar(), player->positionLabel()})
        EXPECT_TRUE(isOnScreen(shown)) << shown->describe();
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(tap(player->playButton()));
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(tap(player->playButton()));
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(tap(player->doneButton()));
    EXPECT_TRUE(waitFor([&] { return onTop() != player; }));
    EXPECT_TRUE(feed->view()->window());
}

// The report screen's see-through bar is its own: once the member leaves it and the feed is
// back, the main navigation's bar has its background and hairline again.
TEST_F(FeedSheets, TheBarComesBackAfterAReport) {
    ASSERT_TRUE(openFeed());
    const auto& bar = mainNavigation->navigationBar();
    const auto background = bar->backgroundImageForBarMetrics(platform::BarMetrics::Default);
    const auto shadow = bar->shadowImage();
    const bool translucent = bar->isTranslucent();
    const auto color = bar->backgroundColor();

    ASSERT_TRUE(tapSwipeButton(QVActionableTableViewCellItem::kReportTag));
    std::shared_ptr<QVReportViewController> report;
    ASSERT_TRUE(waitFor([&] {
        report = std::dynamic_pointer_cast<QVReportViewController>(topController());
        return report != nullptr;
    })) << "no report screen";
    presentationtest::drainMainQueue();
    EXPECT_TRUE(bar->backgroundImageForBarMetrics(platform::BarMetrics::Default).has_value())
        << "the report screen's bar is not see-through";
    report->textView->becomeFirstResponder();
    for (char c : std::string("Misleading headline"))
        report->textView->insertText(std::string(1, c));
    presentationtest::drainMainQueue();
    ASSERT_TRUE(tap(report->navigationItem()->leftBarButtonItem()->view()));
    ASSERT_TRUE(waitFor([&] { return topController() != report; })) << "the report stayed";
    presentationtest::drainMainQueue();
    EXPECT_EQ(bar->backgroundImageForBarMetrics(platform::BarMetrics::Default).has_value(),
              background.has_value());
    EXPECT_EQ(bar->shadowImage().has_value(), shadow.has_value());
    EXPECT_EQ(bar->isTranslucent(), translucent);
    EXPECT_EQ(bar->backgroundColor(), color);
}

} // namespace
