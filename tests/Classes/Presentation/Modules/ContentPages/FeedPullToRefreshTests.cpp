#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

namespace {

using FeedPullToRefresh = contentpagestest::ContentPagesFixture;

// A finger that pulls the feed down from its top far enough to refresh it, as a member does, and
// lifts: the feed reloads and comes back to rest at its top, not sprung past it and gliding on.
TEST_F(FeedPullToRefresh, APulledFeedRefreshesAndRestsAtItsTop) {
    openFeed();
    auto table = feed->tableView;
    table->layoutIfNeeded();
    const double top = -table->contentInset().top;
    ASSERT_EQ(table->contentOffset().y, top);
    auto pull = RefreshControls::pullToRefreshControl(*table);
    ASSERT_TRUE(pull);

    ASSERT_TRUE(touches.touchDown({187, 200}));
    for (double y = 220; y <= 560; y += 20)
        touches.touchMove({187, y});
    touches.touchUp();
    EXPECT_TRUE(pull->isLoading()) << "the pull did not refresh";
    EXPECT_TRUE(waitFor([&] {
        return !pull->isLoading() && !table->isDecelerating() && !table->isDragging() &&
               table->contentOffset().y == -table->contentInset().top;
    })) << "the feed rests at "
        << table->contentOffset().y << " under an inset of " << table->contentInset().top;
    presentationtest::drainMainQueue();
    EXPECT_EQ(table->contentOffset().y, top);
    EXPECT_EQ(table->contentInset().top, -top);
}

} // namespace
