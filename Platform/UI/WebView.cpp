/*
 * Carries a navigation through queue, decide, decided and start, and ends it in finishLoad or
 * failLoad. provisional_ holds the one under way; url_, title_ and the back/forward list change
 * only on finish. Two guards drop stale work: generation_, raised by stopLoading, for navigations
 * not yet started, and the WebViewNavigation handle for answers that come after their load was
 * replaced. With a page source installed, fetch turns the answer into page state (HTML, text, PDF
 * or an error page), which layoutPage then measures. Deferred closures hold the web view weakly,
 * so it may go away meanwhile.
 */
#include "Platform/UI/WebView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Net/URLError.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/HTMLConverter.h"
#include "Platform/UI/HTMLPage.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/PDFPagesView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewKey.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/WebPageText.h"
#include "Platform/UI/WebViewNavigation.h"
#include "Platform/UI/WebViewPageSource.h"
#include "Platform/UI/WebViewUIDelegate.h"

namespace platform {

namespace {

TextAttributes boldText() {
    TextAttributes bold;
    bold.bold = true;
    return bold;
}

const URL& blankPage() {
    static const URL blank = *URL::parse("about:blank");
    return blank;
}

} // namespace

WebView::WebView() : WebView(Rect::zero()) {}

WebView::WebView(const Rect& frame)
    : View(frame), scrollView_(std::make_shared<ScrollView>(bounds())) {
    addSubview(scrollView_);
}

WebView::~WebView() = default;

std::shared_ptr<WebViewNavigation> WebView::loadRequest(const WebViewRequest& request) {
    QV_ASSERT_MAIN_THREAD();
    // Recorded before the delegate decides, so a load that is later refused or stopped still
    // appears in loads().
    loads_.push_back({request, std::nullopt});
    return queue({request, WebViewNavigationType::Other, {}, WebViewFrameInfo{}}, Kind::Page, 0,
                 false);
}

std::shared_ptr<WebViewNavigation>
WebView::loadHTMLStringBaseURL(const std::string& string, const std::optional<URL>& baseURL) {
    QV_ASSERT_MAIN_THREAD();
    WebViewRequest request{baseURL.value_or(blankPage()), {}};
    loads_.push_back({request, string});
    return queue({request, WebViewNavigationType::Other, {}, WebViewFrameInfo{}}, Kind::Page, 0,
                 true);
}

std::shared_ptr<WebViewNavigation> WebView::goBack() {
    return goBy(-1);
}

std::shared_ptr<WebViewNavigation> WebView::goForward() {
    return goBy(1);
}

std::shared_ptr<WebViewNavigation> WebView::goBy(int64_t steps) {
    QV_ASSERT_MAIN_THREAD();
    const auto item = backForwardList_.itemAtIndex(steps);
    if (!item) return nullptr;
    // The list moves only in finishLoad, by these steps, so a back or forward that is refused or
    // fails leaves the current item where it was.
    return queue({{item->url, {}}, WebViewNavigationType::BackForward, {}, WebViewFrameInfo{}},
                 Kind::History, steps, false);
}

std::shared_ptr<WebViewNavigation> WebView::reload() {
    QV_ASSERT_MAIN_THREAD();
    const auto item = backForwardList_.currentItem();
    if (!item) return nullptr;
    return queue({{item->url, {}}, WebViewNavigationType::Reload, {}, WebViewFrameInfo{}},
                 Kind::Reload, 0, false);
}

void WebView::stopLoading() {
    QV_ASSERT_MAIN_THREAD();
    // Raised before failLoad, so a load the delegate starts from the failure callback gets the new
    // number and survives, while navigations queued earlier carry the old one and are dropped by
    // decide or decided.
    ++generation_;
    if (provisional_) failLoad(URLError::withCode(kURLErrorCancelled));
}

void WebView::evaluateJavaScriptCompletionHandler(const std::string&,
                                                  JavaScriptCompletion completionHandler) {
    if (!completionHandler) return;
    DispatchQueue::main()->async([completionHandler = std::move(completionHandler)] {
        completionHandler(std::nullopt,
                          QVError{kWebViewErrorDomain,
                                  kWebViewErrorJavaScriptUnavailable,
                                  {{kQVLocalizedDescriptionKey, "JavaScript is not available"}}});
    });
}

std::shared_ptr<WebViewNavigation> WebView::simulateLinkTap(const URL& url, bool newWindow) {
    QV_ASSERT_MAIN_THREAD();
    WebViewNavigationAction action{{url, {}}, WebViewNavigationType::LinkActivated, {}, {}};
    if (!newWindow) action.targetFrame = WebViewFrameInfo{};
    return queue(std::move(action), Kind::Page, 0, false);
}

bool WebView::finishLoad(std::string title) {
    QV_ASSERT_MAIN_THREAD();
    if (!provisional_) return false;
    // Held to the end, since the delegate may drop the last other reference to the web view.
    auto self = sharedWebView();
    Navigation finished = std::move(*provisional_);
    // Emptied before the delegate is told, so isLoading() is already false in the callback and a
    // load begun there finds nothing to cancel.
    provisional_.reset();
    const URL& url = finished.action.request.url;
    if (finished.kind == Kind::Page) {
        backForwardList_.push({url, url, title});
    } else {
        // Back and forward move by their steps (-1 for goBack); a reload carries 0 and updates the
        // item it is on. That item keeps its old title when the load brings none.
        backForwardList_.moveBy(finished.historySteps);
        auto current = *backForwardList_.currentItem();
        if (title.empty()) title = current.title;
        current.title = title;
        backForwardList_.updateCurrentItem(std::move(current));
    }
    url_ = url;
    title_ = std::move(title);
    if (auto delegate = navigationDelegate())
        delegate->webViewDidFinishNavigation(self, finished.navigation);
    return true;
}

bool WebView::failLoad(const QVError& error) {
    QV_ASSERT_MAIN_THREAD();
    if (!provisional_) return false;
    auto self = sharedWebView();
    auto navigation = provisional_->navigation;
    provisional_.reset();
    if (auto delegate = navigationDelegate())
        delegate->webViewDidFailProvisionalNavigationWithError(self, navigation, error);
    return true;
}

std::shared_ptr<WebViewNavigation> WebView::queue(WebViewNavigationAction action, Kind kind,
                                                  int64_t historySteps, bool finishesByItself) {
    // Braced initialisers run left to right, so action.request is read before action is moved
    // from; the order of these fields matters.
    Navigation navigation{
        std::make_shared<WebViewNavigation>(nextNavigationIdentifier_++, action.request),
        std::move(action),
        kind,
        historySteps,
        finishesByItself,
        generation_};
    auto result = navigation.navigation;
    std::weak_ptr<WebView> weak = sharedWebView();
    DispatchQueue::main()->async([weak, navigation = std::move(navigation)] {
        if (auto self = weak.lock()) self->decide(navigation);
    });
    return result;
}

void WebView::decide(const Navigation& navigation) {
    if (navigation.generation != generation_) return;
    std::weak_ptr<WebView> weak = sharedWebView();
    auto answered = std::make_shared<bool>(false);
    // The handler owns a copy of the navigation, so the delegate may keep it and answer after
    // decide has returned. Its copies share one answered flag.
    WebViewNavigationDelegate::DecisionHandler handler =
        [weak, navigation, answered](WebViewNavigationActionPolicy policy) {
            QV_ASSERT(!*answered, "A navigation's decision handler was called more than once");
            *answered = true;
            if (auto self = weak.lock()) self->decided(navigation, policy);
        };
    if (auto delegate = navigationDelegate())
        delegate->webViewDecidePolicyForNavigationActionDecisionHandler(sharedWebView(),
                                                                        navigation.action, handler);
    else
        handler(WebViewNavigationActionPolicy::Allow);
}

void WebView::decided(const Navigation& navigation, WebViewNavigationActionPolicy policy) {
    QV_ASSERT_MAIN_THREAD();
    // The generation is checked again because stopLoading may run while the delegate is still
    // deciding. A refused navigation ends here without a failure callback, and a load already
    // under way goes on.
    if (navigation.generation != generation_ || policy != WebViewNavigationActionPolicy::Allow)
        return;
    // An empty targetFrame asks for a new window. The UI delegate supplies another web view, where
    // the request starts over with its own policy decision; without a UI delegate or a returned
    // view, the navigation ends here.
    if (!navigation.action.targetFrame) {
        auto uiDelegate = UIDelegate();
        if (!uiDelegate) return;
        auto opened =
            uiDelegate->webViewCreateWebViewWithConfigurationForNavigationActionWindowFeatures(
                sharedWebView(), navigation.action);
        if (opened) opened->loadRequest(navigation.action.request);
        return;
    }
    start(navigation);
}

void WebView::start(Navigation navigation) {
    auto self = sharedWebView();
    // The replaced navigation fails before provisional_ is overwritten, so the delegate hears the
    // old one end before the new one starts.
    if (provisional_) failLoad(URLError::withCode(kURLErrorCancelled));
    const bool finishesByItself = navigation.finishesByItself;
    auto started = navigation.navigation;
    provisional_ = std::move(navigation);
    if (auto delegate = navigationDelegate())
        delegate->webViewDidStartProvisionalNavigation(self, started);
    if (!finishesByItself) {
        fetch(started, provisional_->action.request);
        return;
    }
    std::weak_ptr<WebView> weak = self;
    DispatchQueue::main()->async([weak, started] {
        auto view = weak.lock();
        // Compared by handle, since a different load may hold provisional_ by this turn and must
        // not be finished in place of this one.
        if (view && view->provisional_ && view->provisional_->navigation == started)
            view->finishLoad();
    });
}

namespace {

std::shared_ptr<WebViewPageSource>& installedPageSource() {
    static std::shared_ptr<WebViewPageSource> source;
    return source;
}

} // namespace

void WebView::setPageSource(std::shared_ptr<WebViewPageSource> source) {
    QV_ASSERT_MAIN_THREAD();
    installedPageSource() = std::move(source);
}

std::shared_ptr<WebViewPageSource> WebView::pageSource() {
    return installedPageSource();
}

void WebView::fetch(const std::shared_ptr<WebViewNavigation>& started,
                    const WebViewRequest& request) {
    auto source = installedPageSource();
    const auto scheme = lowercasedASCII(request.url.scheme());
    // Without a source, or for a scheme other than http and https, the navigation stays
    // provisional until finishLoad or failLoad is called. The comparison is in lower case, so
    // "HTTPS" is fetched too.
    if (!source || (scheme != "http" && scheme != "https")) return;
    std::weak_ptr<WebView> weak = sharedWebView();
    source->loadRequest(request, [weak, started, request](std::optional<std::string> body,
                                                          std::optional<QVError> error) {
        auto view = weak.lock();
        // A late answer, after stopLoading or a newer load, must touch neither the page on show
        // nor the navigation that replaced its own.
        if (!view || !view->provisional_ || view->provisional_->navigation != started) return;
        if (error) {
            // A cancelled fetch keeps the page already on show. Other errors replace it before
            // failLoad, so showsErrorPage() is already true when the delegate hears of the
            // failure.
            if (error->code != kURLErrorCancelled) view->showErrorPage(request, *error);
            view->failLoad(*error);
            return;
        }
        // The page comes first, as shownPageTitle reads the title from what showPage has just set.
        // A missing body is treated as an empty one.
        view->showPage(body.value_or(""), request.url);
        view->finishLoad(view->shownPageTitle(request.url));
    });
}

// Run before each new page, because pageHeight and linkAtPoint choose by which members are set: a
// leftover htmlPage_ would win over new text. The retry button is only hidden, for showErrorPage
// to use again.
void WebView::clearPage() {
    pageText_.reset();
    htmlPage_.reset();
    textPage_.reset();
    failedRequest_.reset();
    if (documentView_) documentView_->removeFromSuperview();
    documentView_.reset();
    if (retryButton_) retryButton_->setHidden(true);
}

// Taken by value because showPage passes *pageText_, which the first assignment here replaces.
// pageText_ keeps the whole text, while textPage_ may cut it to its bound.
void WebView::showText(AttributedString text) {
    pageText_ = std::make_shared<const AttributedString>(text);
    textPage_ = std::make_shared<const WebPageText>(std::move(text));
}

namespace {

// A body that opens with markup is a page; anything else shows as the text it is.
bool looksLikeHTML(const std::string& body) {
    // An empty or blank body gives npos and counts as text; "\n <p>" is a page, "a < b" is not.
    const size_t first = body.find_first_not_of(" \t\r\n");
    return first != std::string::npos && body[first] == '<';
}

} // namespace

void WebView::showPage(const std::string& body, const URL& url) {
    clearPage();
    if (PDFDocument::looksLikePDF(body)) {
        if (auto document = PDFDocument::documentWithData(body)) {
            documentView_ = std::make_shared<PDFPagesView>(std::move(document));
            scrollView_->addSubview(documentView_);
        } else {
            showText(AttributedString("This document cannot be shown.", boldText()));
        }
    } else if (!looksLikeHTML(body)) {
        showText(AttributedString(body));
    } else {
        // Scripts are never run: the converter keeps the text, the blocks and the links only.
        auto text = HTMLConverter::attributedStringWithHTMLString(body);
        pageText_ = std::make_shared<const AttributedString>(text.value_or(AttributedString(body)));
        std::weak_ptr<WebView> weak = sharedWebView();
        // The engine asks for sheets through the installed page source. With no source, or on an
        // error, it is answered with no value, so it still hears back. The last callback has the
        // view laid out again, if it still exists.
        htmlPage_ = HTMLPage::pageWithHTML(
            body, {url, tintColor(),
                   [](const URL& sheet, std::function<void(std::optional<std::string>)> done) {
                       auto source = installedPageSource();
                       if (!source) return done(std::nullopt);
                       source->loadRequest({sheet, {}}, [done](std::optional<std::string> sheetText,
                                                               std::optional<QVError> error) {
                           done(error ? std::nullopt : std::move(sheetText));
                       });
                   },
                   [weak] {
                       if (auto view = weak.lock()) view->setNeedsLayout();
                   }});
        if (!htmlPage_) showText(*pageText_);
    }
    scrollView_->setContentOffset({0, -scrollView_->contentInset().top});
    setNeedsLayout();
}

std::string WebView::shownPageTitle(const URL& url) const {
    if (htmlPage_) return htmlPage_->title();
    if (!documentView_) return {};
    std::string title = documentView_->document()->title();
    if (!title.empty()) return title;
    const std::string path(url.path());
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken; "/docs/a.pdf" gives "a.pdf".
    return path.substr(path.find_last_of('/') + 1);
}

void WebView::showErrorPage(const WebViewRequest& request, const QVError& error) {
    clearPage();
    failedRequest_ = request;
    AttributedString text("Cannot open the page", boldText());
    std::string reason = error.localizedDescription();
    if (reason.empty()) reason = "It did not load (error " + std::to_string(error.code) + ").";
    text.append(AttributedString("\n\n" + request.url.absoluteString() + "\n\n" + reason));
    showText(std::move(text));
    if (!retryButton_) {
        retryButton_ = std::make_shared<Button>(Button::Type::System);
        retryButton_->setTitle("Try Again", ControlState::Normal);
        std::weak_ptr<WebView> weak = sharedWebView();
        // The request is read when the button is tapped, not when it is made, so the same button
        // serves each later failure.
        retryButton_->addTarget(
            nullptr, "retry:",
            [weak](const std::shared_ptr<Control>&) {
                auto view = weak.lock();
                if (view && view->failedRequest_) view->loadRequest(*view->failedRequest_);
            },
            ControlEvents::TouchUpInside);
        scrollView_->addSubview(retryButton_);
    }
    retryButton_->setHidden(false);
    scrollView_->setContentOffset({0, -scrollView_->contentInset().top});
    setNeedsLayout();
}

double WebView::pageHeight(double width) const {
    // The engine's page takes the full width of the view and ignores the width passed in, which is
    // already reduced by the margins.
    if (htmlPage_) return htmlPage_->heightForWidth(bounds().width());
    if (!textPage_ || textPage_->text().empty()) return 0;
    return textPage_->layoutForWidth(width).size.height;
}

// Stacks the text or document and then the retry button. In a view 320 wide with text 100 high,
// the text is laid out 288 wide, the button lies at y 132, height becomes 160 and the content 192,
// which leaves 16 below the button.
void WebView::layoutPage() {
    const double width = std::max(0.0, bounds().width() - 2 * kPageMargin);
    double height = pageHeight(width);
    if (documentView_) {
        const double pages = documentView_->heightForWidth(width);
        documentView_->setFrame({kPageMargin, kPageMargin, width, pages});
        height = pages;
    }
    if (retryButton_ && !retryButton_->isHidden()) {
        const Size fitted = retryButton_->sizeThatFits({width, 44});
        retryButton_->setFrame({kPageMargin, kPageMargin + height + 16, fitted.width, 44});
        height += 16 + 44;
    }
    // The engine's page brings its own margins.
    const double margins = htmlPage_ ? 0 : 2 * kPageMargin;
    if (height > 0) scrollView_->setContentSize({bounds().width(), height + margins});
}

void WebView::layoutSubviews() {
    scrollView_->setFrame(bounds());
    layoutPage();
    // Done here and not in the constructor because sharedWebView needs a shared_ptr that already
    // owns the view. The flag keeps later layouts from adding a second recogniser and observer.
    if (linkTapInstalled_) return;
    linkTapInstalled_ = true;
    auto tap = std::make_shared<TapGestureRecognizer>();
    std::weak_ptr<WebView> weak = sharedWebView();
    tap->addTarget(sharedWebView(),
                   "linkTapped:", [weak](const std::shared_ptr<GestureRecognizer>& recognizer) {
                       auto view = weak.lock();
                       if (!view) return;
                       if (auto link = view->linkAtPoint(recognizer->locationInView(view)))
                           view->simulateLinkTap(*link);
                   });
    scrollView_->addGestureRecognizer(tap);
    // Scrolling changes which PDF pages are in view, so the document is told at each change of
    // offset.
    scrollView_->addObserver(ScrollViewKey::ContentOffset, [weak](ScrollView&) {
        auto view = weak.lock();
        if (view && view->documentView_) view->documentView_->updateDrawnPages();
    });
}

double WebView::pageScroll() const {
    return scrollView_->contentOffset().y + scrollView_->contentInset().top;
}

std::optional<URL> WebView::linkAtPoint(Point point) const {
    const Rect b = bounds();
    const Point inPage{point.x - b.minX(), point.y - b.minY() + pageScroll()};
    if (htmlPage_) {
        // Laid out at this width already, unless the page changed since the last layout pass.
        htmlPage_->heightForWidth(b.width());
        return htmlPage_->linkAtPoint(inPage);
    }
    if (!textPage_) return std::nullopt;
    // The text starts kPageMargin in from the edges: (20, 30) on an unscrolled page is (4, 14) in
    // the text. The width must match the one in layoutPage, or the whole text is laid out again.
    return textPage_->linkAtPoint({inPage.x - kPageMargin, inPage.y - kPageMargin},
                                  std::max(0.0, b.width() - 2 * kPageMargin));
}

std::shared_ptr<WebView> WebView::sharedWebView() {
    return std::static_pointer_cast<WebView>(shared_from_this());
}

// The URL and title are those of the last finished navigation, even while "loading" speaks of a
// newer one.
std::string WebView::describe() const {
    std::string description = View::describe();
    if (url_) description += " url=" + DumpText::quoted(url_->absoluteString());
    if (!title_.empty()) description += " title=" + DumpText::quoted(title_);
    if (isLoading()) description += " loading";
    return description;
}

} // namespace platform
