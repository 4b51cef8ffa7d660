/*
 * Turns markup into a litehtml document and answers questions about it: height, links, text runs
 * and drawing. The page's state outlives each document, so when style sheets arrive the document
 * is built again from the same markup with what has been fetched so far, while an arriving picture
 * only makes the layout stale. Layout is lazy: a change clears a flag, and the next query lays out
 * again at the last width. That width comes from heightForWidth, so links, drawing and runs yield
 * nothing before its first call.
 */
#include "Platform/HTML/LitehtmlPage.h"

#include "Platform/HTML/MarkupBounds.h"
#include "Platform/HTML/PageContainer.h"
#include "Platform/HTML/UserAgentStyleSheet.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageLoaderOperation.h"

#include <cmath>
#include <cstring>
#include <set>

namespace platform {

namespace {

// Rounds of fetching: a sheet that arrives may import more.
constexpr int kMaximumFetchRounds = 4;
// The widest a page is laid out at, whatever the view.
constexpr double kMaximumWidth = 4096;

} // namespace

// Held by a shared_ptr, with fetch and image callbacks keeping weak references. A reply that comes
// after the page is gone therefore finds nothing to lock and is dropped. Member order matters too:
// shared is initialised from environment, and the container keeps a reference to shared.
struct LitehtmlPage::State : std::enable_shared_from_this<State> {
    explicit State(Environment given) : environment(std::move(given)), shared(environment.url) {}

    std::string html;
    Environment environment;
    litehtml::context context;
    PageContainer::Shared shared;
    // Before the document, which holds it, so it goes after it.
    std::unique_ptr<PageContainer> container;
    litehtml::document::ptr document;
    // The width last asked for, and whether the document is laid out at it.
    std::optional<int> width;
    bool laidOut = false;
    // Addresses of the current fetch round still unanswered; a new round starts only when this is
    // empty.
    std::set<std::string> inFlight;
    // Tells a failed picture from one still loading, as both have an empty entry in shared.images.
    std::set<std::string> failedImages;
    int fetchRounds = 0;
    std::vector<std::shared_ptr<ImageLoaderOperation>> imageLoads;

    ~State() {
        for (const auto& load : imageLoads)
            load->cancel();
    }

    // The old document goes first because it still points to the old container. A new container
    // starts with fresh fonts, base address and import record, while sheets and pictures carry
    // over in shared. Fetching comes last, since it is parsing that fills shared.wanted.
    void build() {
        document.reset();
        container = std::make_unique<PageContainer>(shared);
        document = litehtml::document::createFromUTF8(html.c_str(), container.get(), &context);
        laidOut = false;
        fetchStyleSheets();
    }

    // Laid out again at the width last asked for, after something arrived; false before any.
    bool layOut() {
        if (!width) return false;
        if (!laidOut) {
            // The container must know the width before rendering, when litehtml may ask it for the
            // viewport.
            container->setViewport(*width);
            document->render(*width);
            laidOut = true;
        }
        return true;
    }

    void changed() {
        laidOut = false;
        if (environment.changed) environment.changed();
    }

    // Starts one round for every wanted sheet not yet stored. If the page links sheet A and A
    // imports B, round one fetches A, the rebuild discovers B, and round two fetches B; after four
    // rounds further imports stay unfetched.
    void fetchStyleSheets() {
        if (!environment.fetch || !inFlight.empty() || fetchRounds >= kMaximumFetchRounds) return;
        std::vector<std::string> fetch;
        for (const auto& address : shared.wanted)
            if (!shared.styleSheets.contains(address)) fetch.push_back(address);
        if (fetch.empty()) return;
        ++fetchRounds;
        // The whole round is registered before the first request, so a reply delivered at once
        // cannot empty the set and trigger a rebuild while others are still to be asked for.
        inFlight.insert(fetch.begin(), fetch.end());
        std::weak_ptr<State> weak = weak_from_this();
        for (const auto& address : fetch) {
            auto url = URL::parse(address);
            const auto arrived = [weak, address](std::optional<std::string> text) {
                auto self = weak.lock();
                if (!self) return;
                // A failed or oversized sheet still gets an entry, which keeps later rounds from
                // requesting it again.
                if (!text || text->size() > PageContainer::kMaximumStyleSheetBytes) text = "";
                self->shared.styleSheets[address] = std::move(*text);
                self->inFlight.erase(address);
                // Only the last reply of a round rebuilds, so three sheets cost one rebuild rather
                // than three.
                if (!self->inFlight.empty()) return;
                self->build();
                self->changed();
            };
            if (url)
                environment.fetch(*url, arrived);
            else
                arrived(std::nullopt);
        }
    }

    void loadImage(const URL& url) {
        std::weak_ptr<State> weak = weak_from_this();
        const std::string key = url.absoluteString();
        imageLoads.push_back(ImageLoader::shared().downloadImageWithURL(
            url, 0,
            [weak, key](std::optional<Image> image, std::optional<QVError>, ImageCacheType, bool,
                        const std::optional<URL>&) {
                auto self = weak.lock();
                if (!self) return;
                // A failure calls for no new layout: the missing picture already measures 0 by 0.
                if (!image) {
                    self->failedImages.insert(key);
                    return;
                }
                // Stored under the same absolute address that the container used for its
                // placeholder, so its lookup now finds the picture.
                self->shared.images[key] = std::move(image);
                self->changed();
            }));
    }
};

void LitehtmlPage::install() {
    HTMLPage::setOpener([](const std::string& html, Environment environment) {
        return std::static_pointer_cast<HTMLPage>(pageWithHTML(html, std::move(environment)));
    });
}

// Gives null for markup past the bounds or when no document could be made. The style sheet and
// image hook are set before build(), because creating the document uses both.
std::shared_ptr<LitehtmlPage> LitehtmlPage::pageWithHTML(const std::string& html,
                                                         Environment environment) {
    auto bounded = MarkupBounds::bounded(html);
    if (!bounded) return nullptr;
    auto state = std::make_shared<State>(std::move(environment));
    state->html = std::move(*bounded);
    state->context.load_master_stylesheet(
        UserAgentStyleSheet::text(state->environment.linkColor).c_str());
    // The hook is stored inside the state itself, so a strong reference would form a cycle and
    // keep the state alive for good.
    std::weak_ptr<State> weak = state;
    state->shared.loadImage = [weak](const URL& url) {
        if (auto self = weak.lock()) self->loadImage(url);
    };
    state->build();
    if (!state->document) return nullptr;
    return std::shared_ptr<LitehtmlPage>(new LitehtmlPage(std::move(state)));
}

LitehtmlPage::LitehtmlPage(std::shared_ptr<State> state) : state_(std::move(state)) {}

LitehtmlPage::~LitehtmlPage() = default;

std::string LitehtmlPage::title() const {
    return state_->container->caption();
}

double LitehtmlPage::heightForWidth(double width) {
    // Whole pixels from 1 to 4096: 320.4 becomes 320 and 5000 becomes 4096. Widths that round
    // alike share one layout.
    const int columns = static_cast<int>(std::lround(std::clamp(width, 1.0, kMaximumWidth)));
    if (state_->width != columns) {
        state_->width = columns;
        state_->laidOut = false;
    }
    state_->layOut();
    return state_->document->height();
}

std::optional<URL> LitehtmlPage::linkAtPoint(Point point) const {
    if (!state_->layOut()) return std::nullopt;
    // Floor rather than a plain cast, which would pull -0.5 to 0 and so into the page.
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    // Climbs from the innermost element, so a hit on bold text inside a link finds the link. The
    // nearest anchor decides: without an href it ends the search.
    for (auto element = state_->document->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        const char* tag = element->get_tagName();
        if (!tag || std::strcmp(tag, "a") != 0) continue;
        const char* href = element->get_attr("href");
        if (!href) return std::nullopt;
        return state_->container->baseURL().resolve(href);
    }
    return std::nullopt;
}

void LitehtmlPage::draw(cairo_t* context, Point origin, const Rect& clip) const {
    if (!state_->layOut()) return;
    cairo_save(context);
    cairo_translate(context, origin.x, origin.y);
    // The clip is in page coordinates and is widened to whole pixels. The extra 1 covers what
    // flooring the origin loses: from 10.9 with width 20 the edge is 30.9, but 10 + 20 reaches
    // just 30.
    const litehtml::position shown(static_cast<int>(std::floor(clip.minX())),
                                   static_cast<int>(std::floor(clip.minY())),
                                   static_cast<int>(std::ceil(clip.width())) + 1,
                                   static_cast<int>(std::ceil(clip.height())) + 1);
    state_->container->beginDrawing(context, nullptr);
    state_->document->draw(reinterpret_cast<litehtml::uint_ptr>(context), 0, 0, &shown);
    // Must come before cairo_restore, as it undoes any clips left open on top of the state saved
    // above.
    state_->container->endDrawing();
    cairo_restore(context);
}

bool LitehtmlPage::isLoading() const {
    if (!state_->inFlight.empty()) return true;
    // An entry without a picture is still loading unless its failure was recorded.
    for (const auto& [address, image] : state_->shared.images)
        if (!image && !state_->failedImages.contains(address)) return true;
    return false;
}

// Runs an ordinary drawing pass with a list in place of a Cairo context; the container records
// text and skips other painting.
std::vector<HTMLPage::Run> LitehtmlPage::runs() const {
    std::vector<Run> runs;
    if (!state_->layOut()) return runs;
    state_->container->beginDrawing(nullptr, &runs);
    state_->document->draw(0, 0, 0, nullptr);
    state_->container->endDrawing();
    return runs;
}

} // namespace platform
