#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewScrollPosition.h"
#include "tests/Gallery/GalleryFixture.h"

#include <gtest/gtest.h>

namespace gallerytest {
namespace {

class Gallery : public GalleryFixture {
protected:
    // Brings the first feed row whose item's id starts with `prefix` into view, as a member's
    // swipes would, loading more of the feed while none is there, and taps it.
    bool tapFeedRowOf(const std::string& prefix) {
        auto feed = std::dynamic_pointer_cast<QVFeedMainViewController>(topController());
        if (!feed) return false;
        auto& table = *feed->tableView;
        waitFor([&] { return !feed->sectionItems().empty() && !table.visibleCells().empty(); });
        for (int chunk = 0; chunk < 6; ++chunk) {
            const auto sections = feed->sectionItems();
            for (size_t s = 0; s < sections.size(); ++s) {
                const auto rows = sections[s]->cellItems();
                for (size_t r = 0; r < rows.size(); ++r) {
                    auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(rows[r]);
                    const auto object = row ? row->bookmarkObject() : nullptr;
                    if (!object || !object->uniqueID || !object->uniqueID->starts_with(prefix))
                        continue;
                    const auto path = platform::IndexPath::indexPathForRowInSection(
                        static_cast<int64_t>(r), static_cast<int64_t>(s));
                    table.scrollToRowAtIndexPathAtScrollPositionAnimated(
                        path, platform::TableViewScrollPosition::Middle, false);
                    settle();
                    return tap(table.cellForRowAtIndexPath(path));
                }
            }
            const auto before = table.contentSize().height;
            table.setContentOffset({0, std::max(0.0, before - table.bounds().height())});
            waitFor([&] { return table.contentSize().height > before; });
        }
        return false;
    }
};

TEST_F(Gallery, SigningInAndTheFiveTabs) {
    ASSERT_NO_FATAL_FAILURE(signIn("sign-in"));
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    const auto buttons = bar->itemViews();
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(tap(buttons[i])) << "tab " << i;
        const auto title = buttons[i]->item()->title();
        picture("tab-" + std::to_string(i + 1) + "-" + title.value_or("untitled"));
    }
}

} // namespace
} // namespace gallerytest

namespace gallerytest {
namespace {

// Each kind of item the feed carries, on its page, then back on the feed at its top.
TEST_F(Gallery, ContentPagesOfEveryKindInTheFeed) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    for (const char* kind : {"news", "event", "job", "announcement", "catalogue"}) {
        ASSERT_TRUE(tapFeedRowOf(std::string(kind) + "_")) << "no " << kind << " in the feed";
        waitFor(
            [&] { return !std::dynamic_pointer_cast<QVFeedMainViewController>(topController()); });
        settle();
        picture(std::string("page-") + kind);
        // Scrolled up, the bar shows its backing and the page's title.
        touches.pan({187, 500}, {187, 250});
        waitFor([&] { return !loading(); });
        picture(std::string("page-") + kind + "-scrolled");
        ASSERT_TRUE(tapBack()) << "no way back from the " << kind << " page";
        ASSERT_TRUE(waitFor([&] {
            return std::dynamic_pointer_cast<QVFeedMainViewController>(topController()) != nullptr;
        }));
    }
}

} // namespace
} // namespace gallerytest
