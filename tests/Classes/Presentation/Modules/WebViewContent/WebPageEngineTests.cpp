/*
 * Loads pages over the network page source and draws them with the litehtml and Poppler engines,
 * inside the application's own web page module. Small builders at the top make PDF and PNG bytes
 * in memory, which a loopback server hands out; the About page and the syndicate's document come
 * from the sample server. A test opens a page, waits until the web view has content, and then
 * reads text runs, bar titles or page pictures. The page source and the openers are static
 * settings shared by all web views, so the fixture sets them up and clears them again.
 */
#include "App/Pages/NetWebPageSource.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/URL.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/Navigation/ModuleInput.h"
#include "Platform/PDF/PopplerPDFDocument.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/PDFPagesView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/WebPageText.h"
#include "Platform/UI/WebView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::HTMLPage;

// A PDF written by hand, one page of each size, nothing drawn: a few hundred bytes.
std::string pdfOfPageSizes(const std::vector<std::pair<double, double>>& sizes) {
    // Objects are numbered from 1 in the order they are pushed: the catalog is 1, the page tree 2
    // and the pages follow from 3. Two sizes therefore give the kids "3 0 R 4 0 R ". The
    // references are written into the text, so an object added before the pages would shift them
    // all.
    std::vector<std::string> objects;
    std::string kids;
    for (size_t index = 0; index < sizes.size(); ++index)
        kids += std::to_string(3 + index) + " 0 R ";
    objects.push_back("<</Type/Catalog/Pages 2 0 R>>");
    objects.push_back("<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(sizes.size()) +
                      ">>");
    for (const auto& [width, height] : sizes) {
        char box[96];
        // Sizes are rounded to whole points, so 612 x 792 becomes "[0 0 612 792]".
        std::snprintf(box, sizeof box, "[0 0 %.0f %.0f]", width, height);
        objects.push_back("<</Type/Page/Parent 2 0 R/MediaBox" + std::string(box) + ">>");
    }
    std::string pdf = "%PDF-1.4\n";
    // Holds the byte position at which each object starts; the cross-reference table is made from
    // these, so they are taken before the object is appended.
    std::vector<size_t> offsets;
    for (size_t index = 0; index < objects.size(); ++index) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(index + 1) + " 0 obj" + objects[index] + "endobj\n";
    }
    const size_t table = pdf.size();
    // The table counts one entry more than there are objects, because entry 0 is the head of the
    // free list that the format requires.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[24];
        // The format wants entries of exactly 20 bytes: ten digits, a space, five digits, a space,
        // the letter, a space and the newline. The space before the newline is part of that
        // length, and the buffer of 24 leaves room for the terminating zero.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    // A reader starts from the end: startxref gives the byte position of the table, and Root names
    // object 1, the catalog.
    pdf += "trailer<</Size " + std::to_string(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

// A PDF of many letter-sized pages, each with its number, as Cairo writes it.
std::string pdfOfManyPages(int pages) {
    std::string pdf;
    // Cairo passes the file on in pieces, and the callback appends them to pdf through the closure
    // pointer. The string therefore has to outlive the surface.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, 612, 792);
    cairo_t* context = cairo_create(surface);
    for (int page = 1; page <= pages; ++page) {
        cairo_move_to(context, 72, 72);
        cairo_show_text(context, ("Page " + std::to_string(page)).c_str());
        // Ends the current page and starts the next; without it all the numbers would be drawn
        // over each other on one page.
        cairo_show_page(context);
    }
    cairo_destroy(context);
    // Destroying the surface writes the end of the document through the callback, so it has to
    // come before pdf is returned.
    cairo_surface_destroy(surface);
    return pdf;
}

// The CRC-32 that PNG uses, worked out bit by bit without a table. The register starts with all
// bits set and is inverted at the end, so empty input gives 0 and the four bytes "IEND" give
// 0xAE426082.
uint32_t pngChecksum(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The low bit decides whether the polynomial is mixed in: 0 minus 1 is a mask of all ones,
        // 0 minus 0 a mask of zeros, which spares a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its numbers: 100000 is 0x000186A0 and becomes the
// bytes 00 01 86 A0.
std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// A PNG whose header claims 100,000 x 100,000 pixels, and no pixels.
std::string pngClaimingAHugeSize() {
    // A chunk is length, type, data and checksum. The length counts the data alone, while the
    // checksum covers type and data.
    const auto chunk = [](const std::string& type, const std::string& data) {
        return bigEndian(uint32_t(data.size())) + type + data + bigEndian(pngChecksum(type + data));
    };
    // The lengths given to std::string are needed because the literal contains zero bytes, at
    // which a plain conversion would stop. The header comes to 13 bytes: two sizes of four and
    // five of format, here eight-bit RGBA. Decoded in full, the picture would take 40,000,000,000
    // bytes.
    const std::string header =
        bigEndian(100000) + bigEndian(100000) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IEND", "");
}

// Adds the real page source and engines to the settings fixture, whose sample server, window and
// signed-in member the tests use.
class WebPageEngine : public settingstest::SettingsFixture {
protected:
    WebPageEngine() {
        platform::WebView::setPageSource(std::make_shared<NetWebPageSource>());
        platform::PopplerPDFDocument::install();
        platform::LitehtmlPage::install();
    }
    // These settings are static and would outlive the fixture, so a later test in the same process
    // would go on loading through them.
    ~WebPageEngine() override {
        platform::WebView::setPageSource(nullptr);
        platform::PDFDocument::setOpener(nullptr);
        HTMLPage::setOpener(nullptr);
    }

    // The web page module of the main storyboard, opened on an address without a title, as the
    // job page opens its links.
    std::shared_ptr<QVWebViewContentViewController> openWebPage(const std::string& address) {
        // The input arrives as a void pointer, so it is first cast back to ModuleInput and then
        // checked for the web page's own input. The address is dereferenced without a test and has
        // to be one that URL::parse accepts.
        pushMainScene(QVApplicationStoryboards::kWebViewContentScene,
                      [&](const std::shared_ptr<void>& input) {
                          auto web = std::dynamic_pointer_cast<QVWebViewContentModuleInput>(
                              std::static_pointer_cast<platform::ModuleInput>(input));
                          if (web)
                              web->configureModuleWithSourceURL(*platform::URL::parse(address));
                      });
        return webPageOnTop();
    }
    // Waits until the page has loaded and shows something.
    bool shows(const std::shared_ptr<platform::WebView>& web) {
        // A finished load is not enough: there must also be an address and one of the three kinds
        // of content, an HTML page, a text page or a document. Returns false if that does not
        // happen within the wait.
        return waitFor([&] {
            return !web->isLoading() && web->url() &&
                   (web->htmlPage() || web->textPage() || web->documentView());
        });
    }
    // Finds the first run whose whole text equals the given one, or returns null. The pointer
    // leads into the vector passed in and is void once that vector is assigned again.
    static const HTMLPage::Run* run(const std::vector<HTMLPage::Run>& runs,
                                    const std::string& text) {
        for (const auto& shown : runs)
            if (shown.text == text) return &shown;
        return nullptr;
    }
};

// About, as the sample server serves it: its title in the bar, a heading larger than its text,
// links in the tint; a tap on a link goes through the page's navigation and opens it.
TEST_F(WebPageEngine, AboutShowsItsHeadingItsLinksInTheTintAndItsTitle) {
    auto account = std::dynamic_pointer_cast<QVAccountViewController>(openSettingsTab());
    ASSERT_TRUE(account);
    ASSERT_TRUE(tapRowTitled(account->tableView(), "About"));
    auto page = webPageOnTop();
    auto web = webViewOf(page);
    ASSERT_TRUE(web);
    ASSERT_TRUE(shows(web));
    ASSERT_TRUE(web->htmlPage()) << "About is not drawn by the engine";
    std::vector<HTMLPage::Run> runs;
    // The site's style sheet follows the page: its heading is 26 points.
    ASSERT_TRUE(waitFor([&] {
        // The runs are read afresh on each poll, since the layout changes when the style sheet
        // arrives. The vector stays outside the lambda so that the last reading can be examined
        // afterwards.
        runs = web->htmlPage()->runs();
        const auto* heading = run(runs, "About");
        return heading && heading->font.pointSize == 26;
    })) << "the site's style sheet never applied";
    // Looked up again because the heading found inside the wait was local to the lambda; runs
    // still holds the reading that ended the wait, so it cannot be null here.
    const auto* heading = run(runs, "About");
    const auto* text = run(runs, "Membership");
    const auto* link = run(runs, "terms");
    ASSERT_TRUE(text && link);
    EXPECT_GT(heading->font.pointSize, text->font.pointSize);
    EXPECT_LT(heading->frame.maxY(), text->frame.minY());
    EXPECT_EQ(link->color.hexString(), web->tintColor().hexString());
    EXPECT_NE(text->color.hexString(), web->tintColor().hexString());
    EXPECT_EQ(page->title().value_or(""), "About Quovana");

    // Turns the middle of the link from page coordinates into a point to tap, taking off the
    // scroll offset and the top inset. With an inset of 64 and an offset of -64 the two cancel out
    // and the y stays as it is.
    const auto onLink = web->convertPointToView(
        {link->frame.midX(), link->frame.midY() - web->scrollView()->contentOffset().y -
                                 web->scrollView()->contentInset().top},
        nullptr);
    ASSERT_TRUE(touches.tapAtPoint(onLink));
    // The new title proves that the tap was taken as navigation and that the linked page loaded.
    ASSERT_TRUE(waitFor([&] {
        return page->title() == std::optional<std::string>("Terms of use");
    })) << "the link led to "
        << (web->url() ? web->url()->absoluteString() : "nowhere") << ", the bar reads "
        << page->title().value_or("none");
}

// A document's bar shows its own title, else its file name, never the server's address.
TEST_F(WebPageEngine, ADocumentsTitleOrElseItsFileNameIsTheBarsTitle) {
    qvtest::LoopbackServer site;
    // The builder writes no title into its PDF, so this document has to fall back on the last part
    // of its address.
    site.route("GET", "/files/report.pdf", 200, pdfOfPageSizes({{612, 792}}), "application/pdf");
    struct Case {
        std::string address;
        std::string title;
    };
    // The syndicate's document opens for a member with access, through the link signed for him.
    const std::string document = "/documents/syndicate_0001/term-sheet.pdf";
    // The query is made for one member and one path together, so it is asked for with the same
    // path that it is then appended to.
    const std::string signedDocument =
        sampleServer->origin() + document +
        sampleServer->context().documentLinks.query(member()->uniqueID.value_or(""), document);
    for (const Case& c : {Case{signedDocument, ": term sheet"},
                          Case{site.baseURL() + "files/report.pdf", "report.pdf"}}) {
        SCOPED_TRACE(c.address);
        auto page = openWebPage(c.address);
        auto web = webViewOf(page);
        ASSERT_TRUE(web);
        ASSERT_TRUE(waitFor([&] { return web->documentView() && !web->isLoading(); }));
        // Compares the end of the title alone, because the sample document's title has text before
        // ": term sheet" that is of no interest here.
        ASSERT_TRUE(waitFor([&] { return page->title().value_or("").ends_with(c.title); }))
            << "the bar reads " << page->title().value_or("none");
        // Takes the page off before the next case, so that webPageOnTop cannot return the one just
        // examined.
        window->navigation->popViewControllerAnimated(false);
        presentationtest::drainMainQueue();
    }
}

// Pages made to end or stall the client: each loads within the wait's bound, is drawn at its top
// and at its end, and keeps its pictures within their bounds.
TEST_F(WebPageEngine, HostilePagesNeitherEndNorStallTheClient) {
    qvtest::LoopbackServer site;
    std::string deep;
    // The elements are never closed, so they nest: the text ends up 10,000 levels deep, and a
    // layout that recurses goes just as deep.
    for (int level = 0; level < 10000; ++level)
        deep += "<div>";
    deep += "the deepest text";
    std::string text;
    // Just within what the page source takes.
    while (text.size() + 80 < NetWebPageSource::kMaximumPageSize)
        text += "A long line of plain text that goes on and on without any markup at all.\n";
    site.route("GET", "/self.css", 200, "@import url(self.css); p { color: #333333; }", "text/css");
    site.route("GET", "/huge.png", 200, pngClaimingAHugeSize(), "image/png");
    struct Case {
        const char* name;
        std::string body;
        const char* type;
    };
    // The cases are small to send and large to show, or have no natural end. The first page, for
    // instance, is one point wide and 2,500,000 high, so a picture scaled to the width of the view
    // would be enormous without a bound.
    const Case cases[] = {
        {"a 623-byte PDF of a 1 x 2,500,000-point page", pdfOfPageSizes({{1, 2500000}}),
         "application/pdf"},
        {"a PDF of 500 pages", pdfOfManyPages(500), "application/pdf"},
        {"a PDF of huge pages", pdfOfPageSizes({{14400, 14400}, {2500000, 1}, {1e6, 1e6}}),
         "application/pdf"},
        {"4 MB of text", text, "text/plain"},
        {"10,000 nested elements", deep, "text/html"},
        {"a style sheet that imports itself",
         "<html><head><link rel=\"stylesheet\" href=\"/self.css\"></head><body><p>Styled</p>"
         "</body></html>",
         "text/html"},
        {"a 100,000-pixel image",
         "<html><body><p>Pictures</p><img src=\"/huge.png\" width=\"100000\" height=\"100000\">"
         "</body></html>",
         "text/html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one address; the body and type are put in place before the page is
        // opened.
        site.route("GET", "/page", 200, c.body, c.type);
        auto page = openWebPage(site.baseURL() + "page");
        auto web = webViewOf(page);
        ASSERT_TRUE(web);
        ASSERT_TRUE(shows(web)) << "the page never showed; " << web->describe();
        // Pages far from the screen hold no pictures, and none is past the bound.
        const auto checkPages = [&] {
            // Only PDFs have a document view, so for HTML and plain text this check ends here.
            const auto& pages = web->documentView();
            if (!pages) return;
            size_t drawn = 0;
            for (const auto& shown : pages->pageViews()) {
                if (!shown->image()) continue;
                ++drawn;
                EXPECT_LE(shown->image()->pixelWidth(), platform::PDFDocument::kMaximumPixelSide);
                EXPECT_LE(shown->image()->pixelHeight(), platform::PDFDocument::kMaximumPixelSide);
            }
            // At least one picture must exist, or the upper bounds would also hold for a document
            // that was not drawn at all. The limit of 12 matters most for the 500-page file.
            EXPECT_GT(drawn, 0u);
            EXPECT_LE(drawn, 12u) << "pages far from the screen keep their pictures";
        };
        // Queued work runs before the screen is drawn, and the pictures are checked after drawing;
        // the same order is repeated at the end of the page.
        presentationtest::drainMainQueue();
        platform::ScreenRenderer::renderScreen();
        checkPages();
        const auto scroll = web->scrollView();
        // Scrolls to the end: content 5000 high in a view of 700 gives an offset of 4300. Content
        // shorter than the view would give a negative offset and is held at 0.
        scroll->setContentOffset(
            {0, std::max(0.0, scroll->contentSize().height - scroll->bounds().height())});
        presentationtest::drainMainQueue();
        platform::ScreenRenderer::renderScreen();
        checkPages();
        // Long text has to be cut to the engine's limit; the check leaves 64 bytes of room above
        // it.
        if (const auto& shownText = web->textPage()) {
            EXPECT_LE(shownText->text().string().size(),
                      platform::WebPageText::kMaximumLength + 64);
        }
        window->navigation->popViewControllerAnimated(false);
        presentationtest::drainMainQueue();
    }
}

} // namespace
