/*
 * Puts the feed screen in a test window and checks what it shows and which events it sends to its
 * output. Taps and app notifications go in through the platform's own controls, and the screen's
 * reactions come back as short strings in the recorder's list. The popup tests read that list
 * after each tap, while the scrolling tests look at the table's offset directly.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TabBarItem.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class FeedViewEvents final : public QVFeedMainViewOutput {
public:
    void didTriggerViewReadyEvent() override { events.push_back("ready"); }
    void didTriggerViewWillAppearEvent() override { events.push_back("willAppear"); }
    void didTriggerInitialViewDidAppearEvent() override { events.push_back("didAppear"); }
    void didTriggerPullToRefreshEvent() override { events.push_back("refresh"); }
    void didTriggerInfiniteScrollEvent() override { events.push_back("nextPage"); }
    void didTriggerNotificationsFetchEvent() override { events.push_back("notices"); }
    void didTriggerRegisterForFeedNotificationsEvent() override { events.push_back("active"); }
    void didPressUpdateAvailablePopup() override { events.push_back("update"); }
    void retryButtonPressed() override { events.push_back("retry"); }
    void didTriggerSearchButton() override { events.push_back("search"); }
    void didTriggerSwipeUpEvent() override { events.push_back("up"); }
    void didTriggerSwipeDownEvent() override { events.push_back("down"); }

    std::vector<std::string> events;
};

class FeedMainViewTest : public testing::Test {
protected:
    FeedMainViewTest() {
        // The output and the display manager are set before the window takes the screen, so they
        // are in place for whatever the view does on being shown.
        screen->output = output;
        screen->dataDisplayManager = std::make_shared<QVFeedMainDataDisplayManager>();
        shown = std::make_unique<presentationtest::NavigationWindow>(screen);
        // Drops the events sent while the screen came up, so the tests see just what they trigger
        // themselves.
        output->events.clear();
    }

    std::vector<std::string> tapPopup() {
        // Clears first, so the returned list belongs to this tap alone and a doubled handler shows
        // up as two entries.
        output->events.clear();
        screen->notificationPopupButton->sendActionsForControlEvents(
            platform::ControlEvents::TouchUpInside);
        return output->events;
    }
    std::string popupTitle() const {
        return screen->notificationPopupButton->titleForState(platform::ControlState::Normal)
            .value_or("");
    }

    std::shared_ptr<FeedViewEvents> output = std::make_shared<FeedViewEvents>();
    std::shared_ptr<QVFeedMainViewController> screen = std::make_shared<QVFeedMainViewController>();
    std::unique_ptr<presentationtest::NavigationWindow> shown;
};

TEST_F(FeedMainViewTest, TheHomeTabItemAndTheActivationEvent) {
    auto item = screen->tabBarItem();
    EXPECT_EQ(item->title(), "Home");
    EXPECT_EQ(screen->screenName(), "Feed");
    platform::NotificationCenter::defaultCenter().post(
        platform::UIApplicationDidBecomeActiveNotification);
    // Compares the whole list, so a second registration for the activation notification would fail
    // as two "active" entries.
    EXPECT_EQ(output->events, std::vector<std::string>{"active"});
}

// One button serves both announcements; its title and the event of a tap always belong to the
// announcement on screen, and a tap sends one event however often the popup was shown.
TEST_F(FeedMainViewTest, ThePopupsTitleAndTapBelongToTheAnnouncementShown) {
    const double height = screen->notificationPopupButton->frame().size.height;
    EXPECT_GE(height, 32);
    // A centre at minus half the height puts the lower edge at 0. With a height of 32 the centre
    // is -16 and the button spans -32 to 0, just above the visible area.
    EXPECT_EQ(screen->notificationPopupButton->center().y, -height / 2);

    screen->showNotificationsPopup();
    EXPECT_TRUE(screen->showsNotificationPopup);
    EXPECT_EQ(popupTitle(), "New notice for you");
    // The notice popup is still up, so the update text must change neither the title nor the event
    // of the next tap.
    screen->showUpdateAvailablePopupWithText("4 new posts");
    EXPECT_EQ(popupTitle(), "New notice for you");
    EXPECT_EQ(tapPopup(), std::vector<std::string>{"notices"});
    const auto frame = screen->notificationPopupButton->frame();
    // The shown popup rests 16 points below the table's top inset.
    EXPECT_EQ(frame.origin.y, screen->tableView->contentInset().top + 16);

    // The second round repeats each announcement on the same button. If showing the popup added
    // another tap handler each time, this round would report the event twice.
    for (int round = 0; round < 2; ++round) {
        screen->hideNotificationsPopup();
        EXPECT_FALSE(screen->showsNotificationPopup);
        screen->showUpdateAvailablePopupWithText("4 new posts");
        EXPECT_EQ(popupTitle(), "4 new posts");
        EXPECT_EQ(tapPopup(), std::vector<std::string>{"update"}) << round;
        screen->hideNotificationsPopup();
        screen->showNotificationsPopup();
        EXPECT_EQ(tapPopup(), std::vector<std::string>{"notices"}) << round;
    }
}

TEST_F(FeedMainViewTest, ScrolledToTopOnlyAtTheRestingTopOrPulledBeyondIt) {
    auto& table = *screen->tableView;
    // At rest the offset is minus the top inset. With an inset of 64, -64 is the top, -104 is
    // pulled beyond it, and -63 is already scrolled down by one point.
    const double top = table.contentInset().top;
    table.setContentOffset({0, -top});
    EXPECT_TRUE(screen->isScrolledToTop());
    table.setContentOffset({0, -top - 40});
    EXPECT_TRUE(screen->isScrolledToTop());
    table.setContentOffset({0, -top + 1});
    EXPECT_FALSE(screen->isScrolledToTop());
}

TEST_F(FeedMainViewTest, ScrollingToTheTopNeedsARowInTheFirstSection) {
    auto& table = *screen->tableView;
    const platform::Point resting = table.contentOffset();
    // Called first with no sections and then with a section that has no rows. Neither has a first
    // row to scroll to, so both calls must leave the offset where it was.
    screen->scrollContentToTopAnimated(false);
    screen->displaySectionItems({std::make_shared<KVBTableViewSectionItem>()});
    screen->scrollContentToTopAnimated(false);
    EXPECT_EQ(screen->sectionItems().size(), 1u);
    EXPECT_EQ(table.contentOffset(), resting);
}

} // namespace
