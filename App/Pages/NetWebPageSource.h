#pragma once

#include "Platform/UI/WebViewPageSource.h"

#include <cstddef>

// The in-app browser's pages as a plain GET through the HTTP layer with the request's own header
// fields and none of the REST API's, at most kMaximumPageSize bytes.
class NetWebPageSource final : public platform::WebViewPageSource {
public:
    static constexpr size_t kMaximumPageSize = 4 * 1024 * 1024;

    void loadRequest(const platform::WebViewRequest& request, Completion completion) override;
};
