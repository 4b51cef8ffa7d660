#pragma once

#include "Classes/Presentation/Protocols/QVScrollView.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/View.h"
#include "Platform/UI/WebViewNavigationDelegate.h"
#include "Platform/UI/WebViewUIDelegate.h"

#include <memory>

namespace platform {
class Button;
class Control;
class WebView;
struct WebViewRequest;
} // namespace platform

class KVBLoaderView;
class QVPlaceholderView;
class QVWebViewContainerDelegate;

// The in-app browser: a web view with a back and forward toolbar shown only once there is a page
// to go back to, a centred loader, a "Something went wrong" placeholder and the content-page
// insets. Web pages and the blank page load unless the delegate says otherwise; any other scheme
// loads only when the delegate allows it. A mail link the member tapped goes to the system; a
// page never sends one there by itself. Create with create(). Main thread only.
class QVWebViewContainerView final : public platform::View,
                                     public QVScrollView,
                                     public platform::WebViewNavigationDelegate,
                                     public platform::WebViewUIDelegate {
public:
    static constexpr double kToolbarHeight = 44;
    static constexpr double kLoaderSize = 32;
    static constexpr double kShowToolbarDuration = 0.2;
    static constexpr double kHideToolbarDuration = 0.3;

    static std::shared_ptr<QVWebViewContainerView> create(const platform::Rect& frame = {});
    ~QVWebViewContainerView() override;

    std::weak_ptr<QVWebViewContainerDelegate> delegate;
    bool shouldNotShowNavigationToolbar = false;
    bool scrollsToTop() const;
    void setScrollsToTop(bool scrolls);

    const std::shared_ptr<platform::WebView>& webView() const { return webView_; }
    const std::shared_ptr<platform::View>& toolbarView() const { return toolbarView_; }
    const std::shared_ptr<platform::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<platform::Button>& forwardButton() const { return forwardButton_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVPlaceholderView>& placeholderView() const { return placeholderView_; }

    void openURL(const platform::URL& url);
    void loadRequest(const platform::WebViewRequest& request);
    // Stops loading and shows the empty page.
    void reset();
    void showLoader();
    void hideLoader();
    void showPlaceholder();
    void hidePlaceholder();
    void setContentInsetTop(double contentInsetTop) override;
    void setContentInsetBottom(double contentInsetBottom) override;
    void showToolBarAnimated(bool animated);
    void hideToolbarAnimated(bool animated);
    void updateToolbarView();
    void toolbarBackButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void toolbarForwardButtonPressed(const std::shared_ptr<platform::Control>& sender);

    void layoutSubviews() override;

    void webViewDecidePolicyForNavigationActionDecisionHandler(
        const std::shared_ptr<platform::WebView>& webView,
        const platform::WebViewNavigationAction& navigationAction,
        const DecisionHandler& decisionHandler) override;
    void webViewDidFinishNavigation(
        const std::shared_ptr<platform::WebView>& webView,
        const std::shared_ptr<platform::WebViewNavigation>& navigation) override;
    void webViewDidFailProvisionalNavigationWithError(
        const std::shared_ptr<platform::WebView>& webView,
        const std::shared_ptr<platform::WebViewNavigation>& navigation,
        const QVError& error) override;
    void webViewDidFailNavigationWithError(
        const std::shared_ptr<platform::WebView>& webView,
        const std::shared_ptr<platform::WebViewNavigation>& navigation,
        const QVError& error) override;
    std::shared_ptr<platform::WebView>
    webViewCreateWebViewWithConfigurationForNavigationActionWindowFeatures(
        const std::shared_ptr<platform::WebView>& webView,
        const platform::WebViewNavigationAction& navigationAction) override;

    // The container's own rule, without a delegate's answer: web pages and the blank page.
    static bool allowsByDefault(const platform::URL& url);

private:
    void didFail(const QVError& error);

    std::shared_ptr<QVPlaceholderView> placeholderView_;
    std::shared_ptr<platform::WebView> webView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::View> toolbarView_;
    std::shared_ptr<platform::Button> backButton_;
    std::shared_ptr<platform::Button> forwardButton_;
};
