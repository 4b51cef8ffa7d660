/*
 * Runs a paging controller through reloads, drags, flings and programmatic scrolls, and checks
 * which pages it loads and in what order. The pager asks the data source for pages, which come
 * from its own reuse pool, and the delegate then configures each page or its placeholder. Pages,
 * data source and delegate write to one shared journal, so a single comparison covers the order of
 * calls across them. Scrolling runs on a manual clock, and tests drain the main queue where work
 * is finished there.
 */
#include "Kit/KVBPageViewController/KVBPage.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDataSource.h"
#include "Kit/KVBPageViewController/KVBPageViewControllerDelegate.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Window.h"
#include "tests/Kit/KitFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::View;
using platform::ViewController;

namespace {

using Journal = std::vector<std::string>;

// A page that writes its appearance; its placeholder is a view of its own unless told to use its
// own view.
class TestPage : public ViewController, public KVBPage {
public:
    TestPage(int pageNumber, Journal& journal) : number(pageNumber), journal_(journal) {}

    void viewDidAppear(bool) override { log("appear"); }
    void viewDidDisappear(bool) override { log("disappear"); }
    // The count shows how often the pager handed this instance out, including the first time.
    void prepareForReuse() override { ++reuses; }
    std::shared_ptr<View> placeholderView() override {
        // Returning the page's own view makes one view play both roles, so clearing away a
        // placeholder could also take the page's view off screen.
        if (placeholderIsOwnView) return view();
        if (!placeholder_) placeholder_ = std::make_shared<View>();
        return placeholder_;
    }
    void setPlaceholderView(std::shared_ptr<View> placeholderView) override {
        placeholder_ = std::move(placeholderView);
    }

    // Which page this instance shows now, as the delegate configured it.
    int64_t shownIndex = -1;
    int number;
    int reuses = 0;
    bool placeholderIsOwnView = false;

private:
    void log(const std::string& what) {
        journal_.push_back("page " + std::to_string(shownIndex) + " " + what);
    }

    std::shared_ptr<View> placeholder_;
    Journal& journal_;
};

// Hands out pages from the pager's reuse pool and writes what it is asked.
class Pages : public KVBPageViewControllerDataSource, public KVBPageViewControllerDelegate {
public:
    explicit Pages(Journal& journal) : journal_(journal) {}

    uint64_t pageViewControllerNumberOfPages(KVBPageViewController&) override { return count; }
    std::shared_ptr<ViewController> pageViewControllerPageAtIndex(KVBPageViewController& pager,
                                                                  uint64_t index) override {
        journal_.push_back("asked " + std::to_string(index));
        asked.push_back(index);
        // The factory runs just when the pool has no free page, so the size of made counts
        // distinct instances and tells reuse from creation.
        return pager.dequeueReusablePageWithReuseIdentifierIfNil("page", [this] {
            made.push_back(std::make_shared<TestPage>(static_cast<int>(made.size()), journal_));
            made.back()->placeholderIsOwnView = placeholdersAreOwnViews;
            return made.back();
        });
    }
    std::optional<uint64_t>
    pageViewControllerNumberOfNearestLoadedPageViews(KVBPageViewController&) override {
        return neighbours;
    }
    void pageViewControllerConfigurePageAtIndex(KVBPageViewController&,
                                                const std::shared_ptr<ViewController>& page,
                                                uint64_t index) override {
        // The cast is unchecked and relies on the pager passing back pages that this data source
        // created.
        std::static_pointer_cast<TestPage>(page)->shownIndex = static_cast<int64_t>(index);
        journal_.push_back("configure " + std::to_string(index));
    }
    void pageViewControllerConfigurePlaceholderViewForPageAtIndex(
        KVBPageViewController&, const std::shared_ptr<View>&,
        const std::shared_ptr<ViewController>& page, uint64_t index) override {
        // The index is set here too, so a page seen first through its placeholder logs under the
        // right number.
        std::static_pointer_cast<TestPage>(page)->shownIndex = static_cast<int64_t>(index);
        journal_.push_back("placeholder " + std::to_string(index));
    }

    uint64_t count = 0;
    // Left empty, it lets the pager use its default of one neighbour on each side.
    std::optional<uint64_t> neighbours;
    bool placeholdersAreOwnViews = false;
    std::vector<std::shared_ptr<TestPage>> made;
    std::vector<uint64_t> asked;

private:
    Journal& journal_;
};

// A horizontal pager filling a visible window, shown without pages, then given five and
// scrolled to page 2 before each test reloads it.
class PagerTest : public testing::Test {
protected:
    // The window is laid out while the count is still 0. Setting the count to 5 afterwards
    // triggers no reload, so the first reloadData in a test finds the offset at 2 * 375 = 750 and
    // takes page 2 as current. The journal is cleared last to drop anything logged during setup.
    PagerTest() {
        pager->setDataSource(pages);
        pager->setDelegate(pages);
        window->setRootViewController(pager);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        pages->count = 5;
        pager->scrollView()->setContentOffset({2 * kWidth, 0});
        journal.clear();
    }
    ~PagerTest() override {
        window->setHidden(true);
        kittest::drainMainQueue();
    }

    std::vector<uint64_t> loaded() const {
        std::vector<uint64_t> indexes;
        for (const auto& [index, page] : pager->activeViewControllers())
            indexes.push_back(index);
        return indexes;
    }
    size_t placeholdersOnScreen() const {
        size_t count = 0;
        for (const auto& subview : pager->contentView()->subviews()) {
            for (const auto& page : pages->made) {
                // Pages that are their own placeholder are skipped, since their view in the
                // content view does not tell which role it plays.
                if (!page->placeholderIsOwnView && subview == page->placeholderView()) ++count;
            }
        }
        return count;
    }
    void settle() {
        // The limit of 600 frames, ten seconds of clock time, keeps a scroll that never comes to
        // rest from hanging the test.
        for (int i = 0; i < 600 && pager->scrollView()->isDecelerating(); ++i)
            clock.advance(1.0 / 60);
        kittest::drainMainQueue();
    }

    static constexpr double kWidth = 375;
    // Declared before the pager and the window, so it is in place when they are created and
    // outlives them on destruction. The journal likewise precedes the pages that hold a reference
    // to it.
    qvtest::ManualClockScope clock;
    Journal journal;
    std::shared_ptr<Pages> pages = std::make_shared<Pages>(journal);
    std::shared_ptr<KVBPageViewController> pager = std::make_shared<KVBPageViewController>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(Rect{0, 0, kWidth, 667});
};

} // namespace

TEST_F(PagerTest, AReloadPlacesTheCurrentPageFirstAndOnlyItAppears) {
    EXPECT_EQ(pager->numberOfNearestLoadedPageViews(), 1u);
    pager->reloadData();
    // Page 2 is configured and appears before its neighbours are even asked for. Pages 1 and 3 are
    // loaded but off screen, so they log no appearance.
    EXPECT_EQ(journal, (Journal{"asked 2", "configure 2", "page 2 appear", "asked 1", "configure 1",
                                "asked 3", "configure 3"}));
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(placeholdersOnScreen(), 0u);
    EXPECT_EQ(pager->childViewControllers().size(), 3u);
    EXPECT_EQ(pager->scrollView()->contentSize(), (platform::Size{5 * kWidth, 667}));
    EXPECT_EQ(pages->made[0]->view()->frame(), (Rect{2 * kWidth, 0, kWidth, 667}));

    // A request for 0 neighbours still gives 1. With 2, the range 0 to 4 around page 2 covers all
    // five pages.
    pages->neighbours = 0;
    pager->reloadData();
    EXPECT_EQ(pager->numberOfNearestLoadedPageViews(), 1u);
    pages->neighbours = 2;
    pager->reloadData();
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{0, 1, 2, 3, 4}));
}

TEST_F(PagerTest, DraggingTowardsTheNextPageShowsPlaceholdersAndLoadsWhenItStops) {
    pager->reloadData();
    journal.clear();
    auto scroll = pager->scrollView();
    scroll->beginDrag({300, 300});
    // The offset moves to 770, which brings the edge of page 3 into view. Page 4 is the next one
    // that could be reached, so it gets a placeholder while the finger is still down.
    scroll->dragBy({-20, 0});
    EXPECT_EQ(journal, (Journal{"page 3 appear", "asked 4", "placeholder 4"}));
    EXPECT_EQ(placeholdersOnScreen(), 1u);

    // More than half-way: the index still names page 2, the state already page 3.
    scroll->dragBy({-180, 0});
    // The offset is now 750 + 200 = 950, or about 2.53 pages.
    EXPECT_EQ(pager->currentIndex(), 2u);
    EXPECT_EQ(pager->currentState()->index, 3);

    journal.clear();
    scroll->endDrag({-800, 0});
    settle();
    EXPECT_EQ(scroll->contentOffset(), (Point{3 * kWidth, 0}));
    // The placeholder's page is still held when page 4 is placed, so a free instance serves.
    EXPECT_EQ(journal, (Journal{"page 2 disappear", "asked 4", "configure 4"}));
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_EQ(placeholdersOnScreen(), 0u);
    EXPECT_EQ(pager->childViewControllers().size(), 3u);
    // Page 1's instance went back to the pool and became page 4.
    EXPECT_EQ(pages->made.size(), 4u);
}

TEST_F(PagerTest, AFastFlingKeepsTheSamePlaceholderWhilePassingAPage) {
    pager->reloadData();
    journal.clear();
    auto scroll = pager->scrollView();
    scroll->beginDrag({300, 300});
    scroll->dragBy({-30, 0});
    auto placeholder = pager->placeholderViews().at(4);
    // The two drags add up to 380 points, 5 more than a page, so page 2 has left the screen and
    // disappears. Page 4 is asked for once although the pager passed a page boundary, so its
    // placeholder must survive that.
    scroll->dragBy({-350, 0});
    EXPECT_EQ(journal, (Journal{"page 3 appear", "asked 4", "placeholder 4", "page 2 disappear"}));
    EXPECT_EQ(pager->placeholderViews().at(4), placeholder);
    scroll->endDrag({-3000, 0});
    settle();
    EXPECT_EQ(pager->currentIndex(), 4u);
    // Page 4 is the last one, so it has a neighbour on one side only.
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{3, 4}));
}

TEST_F(PagerTest, ProgrammaticScrollsLoadFirstAndCallTheirCompletionOnce) {
    pager->reloadData();
    std::vector<std::string> completions;
    // The callback records the current index and whether that page is loaded at the moment it
    // runs, which exposes the order of loading and completion. The name is captured by value
    // because the callback outlives this call.
    const auto note = [&](std::string name) {
        return [&completions, name](KVBPageViewController& p) {
            completions.push_back(
                name + " on " + std::to_string(p.currentIndex()) + " loaded " +
                std::to_string(p.activeViewControllers().count(p.currentIndex())));
        };
    };
    // Scrolling to the current page, past the last index of 4 or to a negative index does nothing,
    // and the completion is dropped rather than called.
    pager->scrollToPageAtIndexAnimatedCompletion(2, false, note("current"));
    pager->scrollToPageAtIndexAnimatedCompletion(5, false, note("beyond"));
    pager->scrollToPageAtIndexAnimatedCompletion(-1, true, note("negative"));
    EXPECT_TRUE(completions.empty());

    // Without animation the page is loaded before the completion runs, all within the call.
    pager->scrollToPageAtIndexAnimatedCompletion(0, false, note("plain"));
    EXPECT_EQ(completions, std::vector<std::string>{"plain on 0 loaded 1"});
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{0, 1}));

    // With animation nothing completes inside the call, so the count stays at 1 until the main
    // queue is drained.
    pager->scrollToPageAtIndexAnimatedCompletion(3, true, note("animated"));
    EXPECT_EQ(completions.size(), 1u);
    kittest::drainMainQueue();
    // The completion runs as the scroll ends, just before the pages load.
    EXPECT_EQ(completions.back(), "animated on 3 loaded 0");
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{2, 3, 4}));
    // A later animated scroll of the scroll view does not run it again.
    pager->scrollView()->setContentOffsetAnimated({kWidth, 0}, true);
    kittest::drainMainQueue();
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(loaded(), (std::vector<uint64_t>{0, 1, 2}));
}

TEST_F(PagerTest, APageThatIsItsOwnPlaceholderKeepsItsView) {
    // Must be set before the first reload, because each page copies the flag when it is made.
    pages->placeholdersAreOwnViews = true;
    pager->reloadData();
    auto scroll = pager->scrollView();
    scroll->beginDrag({300, 300});
    scroll->dragBy({-20, 0});
    scroll->endDrag({-800, 0});
    settle();
    const auto& page4 = pager->activeViewControllers().at(4);
    // Once the placeholders are gone, page 4's view must still sit in the content view, at x 4 *
    // 375 = 1500.
    EXPECT_EQ(page4->view()->superview(), pager->contentView());
    EXPECT_EQ(page4->view()->frame(), (Rect{4 * kWidth, 0, kWidth, 667}));
}

TEST_F(PagerTest, AReloadAfterTheCountChangesReusesPagesAndAsksOnlyForPagesThatExist) {
    pager->reloadData();
    pages->count = 7;
    pages->asked.clear();
    pager->reloadData();
    EXPECT_EQ(pager->scrollView()->contentOffset(), (Point{2 * kWidth, 0}));
    // Pages 2, 1 and 3 are requested again, and the three existing instances serve them, so made
    // does not grow.
    EXPECT_EQ(pages->asked, (std::vector<uint64_t>{2, 1, 3}));
    EXPECT_EQ(pages->made.size(), 3u);
    EXPECT_EQ(pager->childViewControllers().size(), 3u);

    // Fewer pages than the offset: nothing is asked beyond the last page.
    pages->count = 2;
    pages->asked.clear();
    // The offset still points at page 2 while the last valid index is 1, so the pager has to
    // settle on page 1 without asking for page 2.
    pager->reloadData();
    EXPECT_TRUE(std::all_of(pages->asked.begin(), pages->asked.end(),
                            [](uint64_t index) { return index < 2; }));
    EXPECT_EQ(loaded(), std::vector<uint64_t>{1});
    EXPECT_EQ(pager->childViewControllers().size(), 1u);

    pages->count = 0;
    pages->asked.clear();
    pager->reloadData();
    // The result is ignored on purpose: reading the state with no pages must not ask the data
    // source for one.
    pager->currentState();
    EXPECT_TRUE(pages->asked.empty());
    EXPECT_EQ(pager->currentState()->viewController, nullptr);
}

TEST_F(PagerTest, APageIsPreparedEachTimeItIsHandedOut) {
    pager->reloadData();
    for (const auto& page : pages->made)
        EXPECT_EQ(page->reuses, 1);
    pager->reloadData();
    // The counts are summed because a reload may hand any instance to any index: two reloads of
    // three pages make 6.
    int total = 0;
    for (const auto& page : pages->made)
        total += page->reuses;
    EXPECT_EQ(total, 6);
}
