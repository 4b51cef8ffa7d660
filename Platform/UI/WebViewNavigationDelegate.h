#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/UI/WebViewNavigationAction.h"

#include <functional>
#include <memory>

namespace platform {

class WebView;
class WebViewNavigation;

enum class WebViewNavigationActionPolicy : int64_t { Cancel = 0, Allow = 1 };

// Asked about every navigation and told how each goes. The decision handler must run exactly
// once, now or later; the default allows.
class WebViewNavigationDelegate {
public:
    using DecisionHandler = std::function<void(WebViewNavigationActionPolicy policy)>;

    virtual ~WebViewNavigationDelegate() = default;

    virtual void webViewDecidePolicyForNavigationActionDecisionHandler(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const WebViewNavigationAction& navigationAction,
        const DecisionHandler& decisionHandler) {
        decisionHandler(WebViewNavigationActionPolicy::Allow);
    }
    virtual void webViewDidStartProvisionalNavigation(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const std::shared_ptr<WebViewNavigation>& navigation) {}
    virtual void webViewDidFinishNavigation(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const std::shared_ptr<WebViewNavigation>& navigation) {}
    // Before anything arrived (a cancelled load: kURLErrorDomain, -999).
    virtual void webViewDidFailProvisionalNavigationWithError(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const std::shared_ptr<WebViewNavigation>& navigation,
        [[maybe_unused]] const QVError& error) {}
    // After the page had started to arrive.
    virtual void webViewDidFailNavigationWithError(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const std::shared_ptr<WebViewNavigation>& navigation,
        [[maybe_unused]] const QVError& error) {}
};

} // namespace platform
