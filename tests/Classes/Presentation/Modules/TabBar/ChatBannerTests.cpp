/*
 * Checks the chat message banners: what they show, where they lie, how long they stay and what a
 * tap does. The display manager makes a view for each message, lists it while it is due to show,
 * and puts the listed banners in one shared window. Two things move a test on: advancing the
 * manual clock fires the timers, and draining the main queue runs the animation completions. A
 * banner that times out therefore leaves the list when the clock moves, but leaves its superview,
 * and the window goes, only after settle().
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/TabBar/View/QVChatNotificationView.h"
#include "Classes/Presentation/Modules/TabBar/View/QVNotificationsDisplayManager.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewOutput.h"
#include "Platform/Device/Application.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/StatusBarCover.h"
#include "tests/Platform/Drawing/PixelProbe.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps the tapped messages in order and as the same pointers, so a test can tell which banner was
// tapped and how often. The other events are ignored.
class TappedBannersOutput final : public QVTabBarViewOutput {
public:
    std::vector<std::shared_ptr<QVChatMessage>> tapped;
    void didTriggerViewReadyEvent() override {}
    void didTriggerViewWillAppearEvent() override {}
    void didTriggerViewDidAppearInitiallyEvent() override {}
    void didRequestDebugOptions() override {}
    void didHideNewMessagesBanner() override {}
    void didTriggerPushNotificationsPermissionsEvent() override {}
    void didTapNotificationViewWithMessage(const std::shared_ptr<QVChatMessage>& message) override {
        tapped.push_back(message);
    }
};

// The text also makes the chat ID, "hello" giving "chat_hello", so messages with different texts
// belong to different chats. Without `sharedType` the message has no feed object, and without
// `photo` its sender has no image address.
std::shared_ptr<QVChatMessage> bannerMessage(const std::string& text,
                                             std::optional<std::string> sharedType = std::nullopt,
                                             std::optional<std::string> photo = std::nullopt) {
    auto message = std::make_shared<QVChatMessage>();
    message->chatID = "chat_" + text;
    message->text = text;
    message->sender = std::make_shared<QVChatMessageSender>();
    message->sender->name = "Liora Vantresse";
    if (photo) message->sender->imageURL = platform::URL::parse(*photo);
    if (sharedType) {
        message->feedObject = std::make_shared<QVFeedObject>();
        message->feedObject->type = sharedType;
    }
    return message;
}

class ChatBannerTest : public testing::Test {
protected:
    ChatBannerTest() { manager->output = output; }
    // The manager goes first and the queue is drained after it, while the clock and the output
    // still exist, so no completion is left over for the next test.
    ~ChatBannerTest() override {
        manager.reset();
        qvtest::runMainQueueUntilEmpty();
    }

    // Lets the slide-in end (its completion runs on the next main-queue turn).
    void settle() { qvtest::runMainQueueUntilEmpty(); }
    // Takes the last listed banner as the new one, then ends its slide-in, so the banner returned
    // can be touched. Tests that look at the slide itself call the manager directly.
    std::shared_ptr<QVChatNotificationView> show(const std::shared_ptr<QVChatMessage>& message) {
        manager->displayNotificationForMessageOnline(message, true);
        auto banner = manager->displayedNotificationViews().back();
        settle();
        return banner;
    }
    // Differs from being listed: a banner leaves the list when hiding starts, but keeps its
    // superview until the slide-out completes.
    bool onScreen(const std::shared_ptr<QVChatNotificationView>& banner) const {
        return banner->superview() != nullptr;
    }

    // Declared ahead of the manager so that it is built before it and destroyed after it; the
    // banner timers then run on the manual clock throughout.
    qvtest::ManualClockScope clock;
    std::shared_ptr<TappedBannersOutput> output = std::make_shared<TappedBannersOutput>();
    std::shared_ptr<QVNotificationsDisplayManager> manager =
        std::make_shared<QVNotificationsDisplayManager>();
};

TEST_F(ChatBannerTest, ABannerSlidesInStaysFiveSecondsAndTakesItsWindowAway) {
    manager->displayNotificationForMessageOnline(bannerMessage("hello"), false);
    auto banner = manager->displayedNotificationViews().front();
    auto window = manager->displayWindow();
    ASSERT_TRUE(window);
    // One below the alert level, so an alert still covers the banner.
    EXPECT_EQ(window->windowLevel(), platform::Window::kLevelAlert - 1);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(banner->frame().origin.y, 4) << "the slide-in applies its end state at once";
    EXPECT_FALSE(banner->isUserInteractionEnabled()) << "not touchable while sliding";
    settle();
    EXPECT_TRUE(banner->isUserInteractionEnabled());
    EXPECT_EQ(banner->frame().size.height, 56);

    // The time runs from the moment of display: 4.9 seconds leave the banner listed, and the
    // further 0.1 makes the five at which it is hidden.
    clock.advance(4.9);
    EXPECT_EQ(manager->displayedNotificationViews().size(), 1u);
    clock.advance(0.1);
    EXPECT_TRUE(manager->displayedNotificationViews().empty());
    // With a height of 56, a top at -64 puts the lower edge at -8, wholly above the screen. The
    // frame jumps there at once, while the view is removed only by the settle() that follows.
    EXPECT_EQ(banner->frame().origin.y, -64);
    settle();
    EXPECT_FALSE(onScreen(banner));
    EXPECT_FALSE(manager->displayWindow());
    EXPECT_TRUE(window->isHidden());
}

// The banner lies over the status bar, so none of the bar's time, carrier or battery shows on it.
TEST_F(ChatBannerTest, TheBannerCoversTheStatusBar) {
    auto banner = show(bannerMessage("hello"));
    const auto region = banner->convertRectToView(banner->bounds(), nullptr);
    // Makes sure the banner overlaps the status bar at all; otherwise finding none of the bar's
    // pixels would prove nothing.
    ASSERT_LT(region.minY(), platform::Application::shared()->statusBarFrame().maxY());
    EXPECT_EQ(presentationtest::statusBarPixelsOver(region), 0);
}

TEST_F(ChatBannerTest, TheBannerShowsTheSenderAndTheSharedKindOrTheText) {
    struct Case {
        std::string name;
        std::shared_ptr<QVChatMessage> message;
        std::string subtitle;
        size_t photos;
    };
    // A shared object wins over the text: "look" with the type "event" shows "EVENT". The photo
    // count depends on whether the sender has an image address, so an address with an unsupported
    // scheme still counts as 1.
    for (const auto& c : std::vector<Case>{
             {"shared event", bannerMessage("look", "event", "unsupported://img.example/l.png"),
              "EVENT", 1},
             {"plain text",
              bannerMessage("see you at nine", std::nullopt, "unsupported://img.example/l.png"),
              "see you at nine", 1},
             {"no photo", bannerMessage("no photo"), "no photo", 0},
         }) {
        SCOPED_TRACE(c.name);
        QVChatNotificationView banner(c.message, true);
        // No manager places these banners, so the frame is set and layout forced by hand before
        // any position is read.
        banner.setFrame(QVNotificationsDisplayManager::notificationViewFrame());
        banner.layoutIfNeeded();
        EXPECT_EQ(banner.titleLabel()->text(), "Liora Vantresse");
        EXPECT_EQ(banner.subtitleLabel()->text(), c.subtitle);
        EXPECT_EQ(banner.profilesView()->collectionView()->numberOfItemsInSection(0),
                  static_cast<int64_t>(c.photos));
        EXPECT_TRUE(banner.profilesView()->onlineStatusView()->isHidden());
        EXPECT_EQ(banner.containerView()->frame().size.height, 40);
        // The container's right edge has to meet the close button's left edge, so the content
        // neither runs under the button nor leaves a gap.
        EXPECT_EQ(banner.containerView()->frame().origin.x +
                      banner.containerView()->frame().size.width,
                  banner.closeButton()->frame().origin.x);
    }
}

TEST_F(ChatBannerTest, AnotherBannerSharesTheWindowAndEachKeepsItsOwnTime) {
    auto first = show(bannerMessage("first"));
    auto window = manager->displayWindow();
    // The first banner is shown at 0 and due to go at 5, the second is shown at 2 and due at 7.
    // The steps of 3 and 2 below land on exactly those times, and the window has to last until the
    // second is gone.
    clock.advance(2);
    auto second = show(bannerMessage("second"));
    EXPECT_EQ(manager->displayWindow(), window);
    EXPECT_TRUE(onScreen(first)) << "the first banner stays on screen while listed";

    clock.advance(3);
    settle();
    EXPECT_FALSE(onScreen(first));
    EXPECT_TRUE(onScreen(second));
    EXPECT_EQ(manager->displayWindow(), window);
    clock.advance(2);
    settle();
    EXPECT_FALSE(onScreen(second));
    EXPECT_FALSE(manager->displayWindow());
}

TEST_F(ChatBannerTest, ClosingABannerEarlyDoesNotCutTheNextOneShort) {
    auto first = show(bannerMessage("first"));
    platform::TouchSynthesizer touches;
    ASSERT_TRUE(touches.tapView(first->closeButton()));
    settle();
    EXPECT_FALSE(onScreen(first));
    EXPECT_FALSE(manager->displayWindow());

    // The first banner was shown at 0, so its timer would be due at 5. The second, shown at 1, is
    // checked at 5.5, past that time, and goes at its own 6.
    clock.advance(1);
    auto second = show(bannerMessage("second"));
    clock.advance(4.5);
    settle();
    EXPECT_TRUE(onScreen(second)) << "the closed banner's timer does not hide this one";
    clock.advance(0.5);
    settle();
    EXPECT_FALSE(onScreen(second));
}

TEST_F(ChatBannerTest, ATapReportsItsMessageOnceAndHidesEveryBanner) {
    auto first = show(bannerMessage("first"));
    auto second = show(bannerMessage("second"));
    platform::TouchSynthesizer touches;
    // Touches a label inside the banner, not the banner itself, so the tap also has to work
    // through its subviews.
    ASSERT_TRUE(touches.tapView(second->titleLabel()));
    ASSERT_EQ(output->tapped.size(), 1u);
    EXPECT_EQ(output->tapped.front(), second->message());
    // Both banners leave the list at once, the untouched first one too; their views follow in
    // settle().
    EXPECT_TRUE(manager->displayedNotificationViews().empty());
    settle();
    EXPECT_FALSE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
    // Ten seconds go past the five of both banners, so a timer left running would fire here,
    // before the final checks.
    clock.advance(10);
    settle();
    EXPECT_EQ(output->tapped.size(), 1u);
    EXPECT_FALSE(manager->displayWindow());
}

TEST_F(ChatBannerTest, ASlidingBannerCannotBeTappedOrClosed) {
    // There is no settle() on purpose: the slide-in completion has not run, so the banner does not
    // take touches yet.
    manager->displayNotificationForMessageOnline(bannerMessage("sliding"), true);
    auto banner = manager->displayedNotificationViews().front();
    platform::TouchSynthesizer touches;
    touches.tapView(banner->closeButton());
    touches.tapView(banner->titleLabel());
    EXPECT_TRUE(output->tapped.empty());
    // A tap that reached the close button would have emptied the list, and one on the title would
    // have been recorded in the output.
    EXPECT_EQ(manager->displayedNotificationViews().size(), 1u);
}

} // namespace
