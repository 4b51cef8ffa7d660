#pragma once

#include "Platform/UI/WebViewRequest.h"

#include <cstdint>
#include <optional>

namespace platform {

// Why a navigation happens, with the platform's values.
enum class WebViewNavigationType : int64_t {
    LinkActivated = 0,
    FormSubmitted = 1,
    BackForward = 2,
    Reload = 3,
    FormResubmitted = 4,
    Other = -1,
};

// The frame a navigation comes from or goes to.
struct WebViewFrameInfo {
    bool mainFrame = true;
};

// A navigation the web view's delegate is asked to allow or cancel. A link that asks for a new
// window has no target frame.
struct WebViewNavigationAction {
    WebViewRequest request;
    WebViewNavigationType navigationType = WebViewNavigationType::Other;
    WebViewFrameInfo sourceFrame;
    std::optional<WebViewFrameInfo> targetFrame;
};

} // namespace platform
