/*
 * Checks a view that stacks two full-height pages in a paging scroll view: its geometry, how it
 * hands insets to the pages and how it reports page changes. The fixture uses two scroll views as
 * pages and records each delegate callback as a string. Swipes drag the inner scroll view under a
 * manual clock, so a test controls how far the settling gets; other switches are made in code. The
 * event list builds up across steps, so it is cleared before a later step is compared on its own.
 */
#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageView.h"

#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageViewDelegate.h"
#include "Classes/Presentation/Protocols/QVScrollView.h"
#include "Platform/UI/ScrollView.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RecordingTwoPageDelegate final : public QVTwoPageViewDelegate {
public:
    void twoPageViewTopViewWillAppear(QVTwoPageView&) override { events.push_back("top will"); }
    void twoPageViewTopViewDidAppear(QVTwoPageView&) override { events.push_back("top did"); }
    void twoPageViewBottomViewWillAppear(QVTwoPageView&) override {
        events.push_back("bottom will");
    }
    void twoPageViewBottomViewDidAppear(QVTwoPageView&) override { events.push_back("bottom did"); }

    std::vector<std::string> events;
};

// A page that takes insets through the content page protocol.
class TwoPageInsetPage final : public platform::View, public QVScrollView {
public:
    // Stores the edge with the value, so a test sees the order of the calls as well. Nothing is
    // applied to the view itself.
    void setContentInsetTop(double top) override { insets.push_back({"top", top}); }
    void setContentInsetBottom(double bottom) override { insets.push_back({"bottom", bottom}); }

    std::vector<std::pair<std::string, double>> insets;
};

class TwoPageViewTest : public testing::Test {
protected:
    TwoPageViewTest() {
        screen.root->addSubview(pages);
        pages->setTopView(top);
        pages->setBottomView(bottom);
        // The delegate goes in last, so anything reported while the pages are being set is not
        // recorded.
        pages->delegate = delegate;
    }

    // Drags the content up by `distance` (a finger moving up), lets go without speed and lets
    // the paging settle.
    void dragUpAndRelease(double distance) {
        auto& scroll = *pages->scrollView();
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(scroll.beginDrag({160, 400}));
        for (int step = 0; step < 4; ++step) {
            clock.advance(1.0 / 60);
            // Four equal moves make up the distance, so 100 becomes four steps of 25. A negative y
            // moves the content up and raises the offset.
            scroll.dragBy({0, -distance / 4});
        }
        // The pause and the zero velocity leave the distance alone to decide which page the scroll
        // settles on.
        clock.advance(0.1);
        scroll.endDrag({0, 0});
        // At most 600 ticks, ten seconds of manual time, so a scroll that does not settle fails
        // the check below instead of hanging.
        for (int tick = 0; tick < 600 && scroll.isDecelerating(); ++tick)
            clock.advance(1.0 / 60);
        ASSERT_FALSE(scroll.isDecelerating());
    }

    // Declared first, so the manual clock is in force before the screen and the scroll views are
    // built and until after they are released.
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    std::shared_ptr<QVTwoPageView> pages = QVTwoPageView::create({0, 0, 320, 480});
    std::shared_ptr<platform::ScrollView> top = std::make_shared<platform::ScrollView>();
    std::shared_ptr<platform::ScrollView> bottom = std::make_shared<platform::ScrollView>();
    std::shared_ptr<RecordingTwoPageDelegate> delegate =
        std::make_shared<RecordingTwoPageDelegate>();
};

} // namespace

TEST_F(TwoPageViewTest, StacksTwoFullPagesAndPassesInsetsOnToThem) {
    EXPECT_EQ(pages->scrollView()->contentSize(), (platform::Size{320, 960}));
    EXPECT_TRUE(pages->scrollView()->isPagingEnabled());
    EXPECT_FALSE(pages->scrollView()->scrollsToTop());
    EXPECT_EQ(top->frame(), (platform::Rect{0, 0, 320, 480}));
    EXPECT_EQ(bottom->frame(), (platform::Rect{0, 480, 320, 480}));

    pages->setContentInsetTop(64);
    pages->setContentInsetBottom(50);
    EXPECT_EQ(top->contentInset().top, 64);
    EXPECT_EQ(top->contentInset().bottom, 50);
    // The top inset goes to the top page alone, while the bottom inset reaches both pages.
    EXPECT_EQ(bottom->contentInset().top, 0);
    EXPECT_EQ(bottom->contentInset().bottom, 50);

    // A page of the content page protocol hears only what is meant for it; a plain view nothing.
    auto inset = std::make_shared<TwoPageInsetPage>();
    pages->setTopView(inset);
    EXPECT_FALSE(top->superview());
    pages->setBottomView(std::make_shared<platform::View>());
    EXPECT_FALSE(bottom->superview());
    EXPECT_EQ(pages->bottomView()->frame(), (platform::Rect{0, 480, 320, 480}));
    pages->setContentInsetTop(20);
    pages->setContentInsetBottom(30);
    // The list lacks the earlier 64 and 50, so putting a page in does not by itself pass on insets
    // set before.
    EXPECT_EQ(inset->insets,
              (std::vector<std::pair<std::string, double>>{{"top", 20}, {"bottom", 30}}));
    EXPECT_TRUE(delegate->events.empty());
}

TEST_F(TwoPageViewTest, ASwipeAnnouncesThePageAtTheFirstMoveAndSettlesOnIt) {
    struct Case {
        double distance;
        std::vector<std::string> events;
        uint64_t page;
    };
    // Pages are 480 high, so the halfway mark is 240: a drag of 100 falls back to page 0 and one
    // of 300 goes on to page 1. Both announce the bottom page at first; the one that falls back
    // then announces the top page, with no "did" event.
    const std::vector<Case> cases = {
        {100, {"bottom will", "top will"}, 0},
        {300, {"bottom will", "bottom did"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        pages->showTopViewAnimated(false);
        // Cleared after the switch, because the switch reports events of its own.
        delegate->events.clear();
        dragUpAndRelease(c.distance);
        EXPECT_EQ(delegate->events, c.events);
        EXPECT_EQ(pages->currentPage(), c.page);
        EXPECT_EQ(pages->targetPage(), c.page);
    }
}

TEST_F(TwoPageViewTest, SwitchesInCodeAndIgnoresWhatNamesNoPage) {
    pages->showTopViewAnimated(false);
    // The top page is already showing, so only "did" is reported, without a "will" before it.
    EXPECT_EQ(delegate->events, std::vector<std::string>{"top did"});
    delegate->events.clear();
    pages->showBottomViewAnimated(false);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"bottom will", "bottom did"}));
    EXPECT_EQ(pages->scrollView()->contentOffset().y, 480);
    pages->showTopViewAnimated(true);
    // The current page is expected to change at once, before the queue is drained.
    EXPECT_EQ(pages->currentPage(), 0u);
    presentationtest::drainMainQueue();

    // A bounce above the top page leaves the target where it is.
    delegate->events.clear();
    pages->scrollView()->setContentOffset({0, -40});
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_EQ(pages->targetPage(), 0u);

    // A view without a height names no page, whatever the offset.
    auto flat = QVTwoPageView::create();
    // Created without a frame, so the page height is zero and an offset of 10 cannot be turned
    // into a page number.
    flat->delegate = delegate;
    flat->scrollView()->setContentOffset({0, 10});
    // Called by hand, since setting an offset involves no drag that could decelerate.
    flat->scrollViewDidEndDecelerating(*flat->scrollView());
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_EQ(flat->currentPage(), 0u);
}
