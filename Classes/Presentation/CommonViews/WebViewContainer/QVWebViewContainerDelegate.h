#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/UI/WebViewNavigationAction.h"

#include <optional>

class QVWebViewContainerView;

// What the in-app browser tells its owner. Every operation is optional.
class QVWebViewContainerDelegate {
public:
    virtual ~QVWebViewContainerDelegate() = default;

    // Whether to load a navigation that is not a mail link; empty when the delegate does not
    // decide, which leaves the container's own rule (web pages and the blank page only).
    virtual std::optional<bool> webViewShouldHandleRequestWithNavigationType(
        [[maybe_unused]] const platform::WebViewRequest& request,
        [[maybe_unused]] platform::WebViewNavigationType type) {
        return std::nullopt;
    }
    virtual void
    webViewContainerWillShowTollbarView([[maybe_unused]] QVWebViewContainerView& view) {}
    virtual void
    webViewContainerWillHideTollbarView([[maybe_unused]] QVWebViewContainerView& view) {}
    virtual void
    webViewContainerDidFinishLoadingSource([[maybe_unused]] QVWebViewContainerView& view) {}
    virtual void
    webViewContainerDidFailLoadingSourceWithError([[maybe_unused]] QVWebViewContainerView& view,
                                                  [[maybe_unused]] const QVError& error) {}
};
