#pragma once

#include "Platform/UI/WebViewNavigationAction.h"

#include <memory>

namespace platform {

class WebView;

// Asked for a web view to open an allowed navigation that wants a new window in (the engine has
// no configuration or window features to pass). No view, the default, means it is not opened.
class WebViewUIDelegate {
public:
    virtual ~WebViewUIDelegate() = default;

    virtual std::shared_ptr<WebView>
    webViewCreateWebViewWithConfigurationForNavigationActionWindowFeatures(
        [[maybe_unused]] const std::shared_ptr<WebView>& webView,
        [[maybe_unused]] const WebViewNavigationAction& navigationAction) {
        return nullptr;
    }
};

} // namespace platform
