/*
 * Walks a signed-in session through three pages shown in the web view: the About page from the
 * settings, a news article and a syndicate's term sheet. The single test is one chain: each leg
 * goes on from the screen the one before it left, so a failed assertion ends the rest of the walk.
 * After each page opens, the helper waits for real content before a picture is taken under a fixed
 * name.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/HTMLPage.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/PDFPagesView.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewScrollPosition.h"
#include "Platform/UI/WebView.h"
#include "tests/Gallery/GalleryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gallerytest {
namespace {

// The web pages and documents a member opens, drawn by the HTML engine and the PDF reader the
// program installs.
class WebPagesGallery : public GalleryFixture {
protected:
    // Waits until the web view on screen has loaded a page, its style sheets and pictures.
    bool webPageShows() {
        // The web view is looked up inside the condition, so the wait may begin before the page is
        // on screen. A document view is enough by itself; an HTML page must also have finished
        // loading and hold at least one run, so an empty page doesn't count.
        return waitFor([&] {
            auto web = find<platform::WebView>();
            if (!web || web->isLoading() || !web->url() || loading()) return false;
            if (web->documentView()) return true;
            const auto& page = web->htmlPage();
            return page && !page->isLoading() && !page->runs().empty();
        });
    }
};

// About from the settings, an article from a news page, and a syndicate's term sheet.
TEST_F(WebPagesGallery, AboutAnArticleAndADocument) {
    // A fatal assertion inside a helper leaves just that helper; this wrapper is what stops the
    // test when signing in fails.
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews().back()));
    touches.pan({187, 560}, {187, 160});
    // The result is dropped: if the settings never finish loading, the tap on About is what fails.
    waitFor([&] { return !loading(); });
    ASSERT_TRUE(tapText("About"));
    ASSERT_TRUE(webPageShows()) << platform::ScreenDump::dump();
    picture("web-about");
    ASSERT_TRUE(tapBack());
    settle();

    ASSERT_TRUE(tap(bar->itemViews().front()));
    settle();
    // Rows of other types cast to null and are passed over, as are rows without a bookmark object
    // or without an ID, so the tap lands on a news row.
    ASSERT_TRUE(tap(feedRow([](const KVBTableViewCellItemProtocol& item) {
        auto row = dynamic_cast<const QVActionableTableViewCellItem*>(&item);
        const auto object = row ? row->bookmarkObject() : nullptr;
        return object && object->uniqueID && object->uniqueID->starts_with("news_");
    }))) << "no news in the feed";
    ASSERT_TRUE(tapText("READ FULL ARTICLE")) << platform::ScreenDump::dump();
    ASSERT_TRUE(webPageShows()) << platform::ScreenDump::dump();
    picture("web-article");
    ASSERT_TRUE(tapBack());
    // The feed has to be the top controller again before a syndicate is looked for in it.
    ASSERT_TRUE(waitFor([&] {
        return std::dynamic_pointer_cast<QVFeedMainViewController>(topController()) != nullptr;
    }));

    ASSERT_TRUE(openFirstSyndicate()) << "no syndicate page opened from the feed";
    // At most six swipes of 300 points, so a page without the label ends in the failed tap below
    // instead of an endless loop.
    for (int swipe = 0; swipe < 6 && !label("Term sheet"); ++swipe) {
        touches.pan({187, 560}, {187, 260});
        settle();
    }
    ASSERT_TRUE(tapText("Term sheet")) << platform::ScreenDump::dump();
    ASSERT_TRUE(webPageShows()) << platform::ScreenDump::dump();
    picture("web-document");
}

} // namespace
} // namespace gallerytest
