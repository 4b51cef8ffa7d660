#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/View.h"
#include "Platform/UI/WebViewBackForwardList.h"
#include "Platform/UI/WebViewNavigationAction.h"
#include "Platform/UI/WebViewNavigationDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AttributedString;
class Button;
class HTMLPage;
class PDFPagesView;
class ScrollView;
class WebViewNavigation;
class WebViewPageSource;
class WebViewUIDelegate;
class WebPageText;

// What a web view was asked to load: a request, or an HTML string with its base URL.
struct WebViewLoad {
    WebViewRequest request;
    std::optional<std::string> htmlString;
};

// The errors of the engine itself.
inline constexpr const char* kWebViewErrorDomain = "com.quovana.webview";
inline constexpr int64_t kWebViewErrorJavaScriptUnavailable = 1;

// A headless browser engine: it fetches nothing and runs no script, but keeps the state and makes
// the callbacks of a real one. Every navigation (a load, a link tap, back, forward, reload) is
// decided on a later main-queue turn: the navigation delegate is asked, and an allowed navigation
// starts (a navigation still under way fails first, cancelled, -999) and stays provisional until
// the test or the console calls finishLoad() or failLoad(); an HTML string needs no network and
// finishes by itself on the next turn. A finished navigation updates the URL, the title and the
// back/forward list. An allowed link that wants a new window goes to the UI delegate instead.
class WebView : public View {
public:
    using JavaScriptCompletion =
        std::function<void(std::optional<std::string> result, std::optional<QVError> error)>;

    WebView();
    explicit WebView(const Rect& frame);
    ~WebView() override;

    std::shared_ptr<WebViewNavigation> loadRequest(const WebViewRequest& request);
    // An empty base URL loads the page as "about:blank".
    std::shared_ptr<WebViewNavigation> loadHTMLStringBaseURL(const std::string& string,
                                                             const std::optional<URL>& baseURL);
    bool canGoBack() const { return backForwardList_.backItem().has_value(); }
    bool canGoForward() const { return backForwardList_.forwardItem().has_value(); }
    // Empty, doing nothing, when there is nowhere to go.
    std::shared_ptr<WebViewNavigation> goBack();
    std::shared_ptr<WebViewNavigation> goForward();
    std::shared_ptr<WebViewNavigation> reload();
    // Cancels the navigation under way (-999) and those not yet decided.
    void stopLoading();
    bool isLoading() const { return provisional_.has_value(); }
    const std::string& title() const { return title_; }
    const std::optional<URL>& url() const { return url_; }
    const WebViewBackForwardList& backForwardList() const { return backForwardList_; }
    // Answers, on the next turn, with kWebViewErrorJavaScriptUnavailable.
    void evaluateJavaScriptCompletionHandler(const std::string& javaScriptString,
                                             JavaScriptCompletion completionHandler);
    // The page's scroll view, filling the web view; screens set its insets. The headless page has
    // no size, so its content size stays as screens set it.
    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
    bool allowsBackForwardNavigationGestures() const { return allowsBackForwardGestures_; }
    void setAllowsBackForwardNavigationGestures(bool allows) {
        allowsBackForwardGestures_ = allows;
    }

    std::shared_ptr<WebViewNavigationDelegate> navigationDelegate() const {
        return navigationDelegate_.lock();
    }
    void setNavigationDelegate(std::weak_ptr<WebViewNavigationDelegate> delegate) {
        navigationDelegate_ = std::move(delegate);
    }
    std::shared_ptr<WebViewUIDelegate> UIDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(std::weak_ptr<WebViewUIDelegate> delegate) {
        uiDelegate_ = std::move(delegate);
    }

    // The engine's side, for tests and the console. A link tap in the page; `newWindow` for a
    // link that targets a new window.
    std::shared_ptr<WebViewNavigation> simulateLinkTap(const URL& url, bool newWindow = false);
    // The navigation under way commits and finishes (false when none is under way).
    bool finishLoad(std::string title = {});
    // The navigation under way fails before anything arrived.
    bool failLoad(const QVError& error);
    // Every load call, in order.
    const std::vector<WebViewLoad>& loads() const { return loads_; }

    // Installed by the application: page navigations of every web view then fetch through it and
    // finish or fail by themselves.
    static void setPageSource(std::shared_ptr<WebViewPageSource> source);
    static std::shared_ptr<WebViewPageSource> pageSource();
    // The text of the page last fetched (what a screen dump shows of it).
    const std::shared_ptr<const AttributedString>& pageText() const { return pageText_; }
    // The fetched page as the HTML engine laid it out, filling the web view's width and scrolled
    // with the page; empty when no engine is installed or it did not take the page.
    const std::shared_ptr<HTMLPage>& htmlPage() const { return htmlPage_; }
    // Else the page's text, drawn inside kPageMargin and scrolled with the page.
    const std::shared_ptr<const WebPageText>& textPage() const { return textPage_; }
    static constexpr double kPageMargin = 16;
    // The link of the drawn page under a point of the web view; none off the links.
    std::optional<URL> linkAtPoint(Point point) const;
    // A fetched PDF, shown as its pages in place of the text (Platform/PDF reads it).
    const std::shared_ptr<PDFPagesView>& documentView() const { return documentView_; }
    // A fetch that failed leaves an error page: what failed, and this button, which loads the
    // page again.
    const std::shared_ptr<Button>& retryButton() const { return retryButton_; }
    bool showsErrorPage() const { return failedRequest_.has_value(); }

    void layoutSubviews() override;
    std::string describe() const override;

private:
    enum class Kind { Page, History, Reload };
    struct Navigation {
        std::shared_ptr<WebViewNavigation> navigation;
        WebViewNavigationAction action;
        Kind kind = Kind::Page;
        int64_t historySteps = 0;
        bool finishesByItself = false;
        uint64_t generation = 0;
    };

    std::shared_ptr<WebView> sharedWebView();
    std::shared_ptr<WebViewNavigation> queue(WebViewNavigationAction action, Kind kind,
                                             int64_t historySteps, bool finishesByItself);
    std::shared_ptr<WebViewNavigation> goBy(int64_t steps);
    void decide(const Navigation& navigation);
    void decided(const Navigation& navigation, WebViewNavigationActionPolicy policy);
    void start(Navigation navigation);
    void fetch(const std::shared_ptr<WebViewNavigation>& started, const WebViewRequest& request);
    void showPage(const std::string& body, const URL& url);
    void showText(AttributedString text);
    // The title of the page just shown: its own, a document's, else the document's file name.
    std::string shownPageTitle(const URL& url) const;
    void showErrorPage(const WebViewRequest& request, const QVError& error);
    void clearPage();
    // The page's content size, and where the document and the retry button lie.
    void layoutPage();
    double pageHeight(double width) const;
    // The page's top in the web view's coordinates, as it scrolls.
    double pageScroll() const;

    std::shared_ptr<ScrollView> scrollView_;
    WebViewBackForwardList backForwardList_;
    std::optional<Navigation> provisional_;
    std::optional<URL> url_;
    std::string title_;
    std::shared_ptr<const AttributedString> pageText_;
    std::shared_ptr<HTMLPage> htmlPage_;
    std::shared_ptr<const WebPageText> textPage_;
    std::shared_ptr<PDFPagesView> documentView_;
    std::shared_ptr<Button> retryButton_;
    std::optional<WebViewRequest> failedRequest_;
    std::vector<WebViewLoad> loads_;
    std::weak_ptr<WebViewNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WebViewUIDelegate> uiDelegate_;
    bool allowsBackForwardGestures_ = false;
    // The page's link taps; installed once the view is shared, which it is by its first layout.
    bool linkTapInstalled_ = false;
    uint64_t generation_ = 0;
    uint64_t nextNavigationIdentifier_ = 1;
};

} // namespace platform
