#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class ViewController;
}

// The content pager's page view as its presenter drives it.
class QVContentPagesViewInput {
public:
    virtual ~QVContentPagesViewInput() = default;

    virtual void setupInitialState() = 0;
    virtual void setScrollEnabled(bool enabled) = 0;
    // The completion (none for an index outside the pages or the current one) reloads first when
    // asked, then reports a scrolling stop.
    virtual void scrollToPageAtIndexAnimatedNeedReload(int64_t index, bool animated,
                                                       bool needReload) = 0;
    virtual void reloadData() = 0;
    virtual void update() = 0;
    virtual std::shared_ptr<platform::ViewController> currentPage() = 0;
    virtual std::vector<std::shared_ptr<platform::ViewController>> activePages() = 0;
};
