#pragma once

#include "Platform/UI/WebViewPageSource.h"

#include <memory>

// The in-app browser's pages from 127.0.0.1 only, through the client's own page source; a page
// elsewhere fails as a host that cannot be reached, so an exploration never leaves the machine.
class LoopbackPageSource final : public platform::WebViewPageSource {
public:
    explicit LoopbackPageSource(std::shared_ptr<platform::WebViewPageSource> source);

    void loadRequest(const platform::WebViewRequest& request, Completion completion) override;

private:
    std::shared_ptr<platform::WebViewPageSource> source_;
};
