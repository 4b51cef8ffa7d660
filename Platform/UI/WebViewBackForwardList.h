#pragma once

#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One page in a web view's history.
struct WebViewBackForwardListItem {
    URL url;
    URL initialURL;
    std::string title;

    friend bool operator==(const WebViewBackForwardListItem&,
                           const WebViewBackForwardListItem&) = default;
};

// A web view's history: the pages before the current one, the current one, and those after it.
class WebViewBackForwardList {
public:
    std::optional<WebViewBackForwardListItem> currentItem() const;
    std::optional<WebViewBackForwardListItem> backItem() const;
    std::optional<WebViewBackForwardListItem> forwardItem() const;
    // Oldest first, as the platform lists them.
    std::vector<WebViewBackForwardListItem> backList() const;
    std::vector<WebViewBackForwardListItem> forwardList() const;
    // The item `steps` away (negative: back); empty when there is none.
    std::optional<WebViewBackForwardListItem> itemAtIndex(int64_t steps) const;

    // A new page: the pages after the current one are dropped.
    void push(WebViewBackForwardListItem item);
    void moveBy(int64_t steps);
    void updateCurrentItem(WebViewBackForwardListItem item);

private:
    std::vector<WebViewBackForwardListItem> items_;
    int64_t current_ = -1;
};

} // namespace platform
