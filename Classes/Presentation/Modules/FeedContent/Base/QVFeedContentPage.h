#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class View;
class ViewController;
} // namespace platform

class QVFeedContentModule;
class QVFeedContentPageOutput;

// A page's view controller as the content pager sees it.
class QVFeedContentPage {
public:
    virtual ~QVFeedContentPage() = default;

    virtual std::shared_ptr<platform::ViewController> viewController() = 0;
    // Shown in the pager's bar in place of navigationTitle() when there is one.
    virtual std::shared_ptr<platform::View> navigationTitleView() = 0;
    virtual std::optional<std::string> navigationTitle() = 0;
    virtual std::shared_ptr<QVFeedContentModule> module() = 0;
    virtual void showContentPageLoader() = 0;
    virtual void hideContentPageLoader() = 0;
    virtual int64_t index() const = 0;
    virtual void setIndex(int64_t index) = 0;
    virtual std::shared_ptr<QVFeedContentPageOutput> pageOutput() const = 0;
    virtual void setPageOutput(std::weak_ptr<QVFeedContentPageOutput> pageOutput) = 0;
};
