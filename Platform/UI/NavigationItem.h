#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BarButtonItem;
class NavigationBar;
class View;

// What a navigation bar shows while a controller is on top: a title or title view, bar button
// items on either side, and the back button that leads back to it from the next controller.
// A bar showing the item is told of every change.
class NavigationItem : public std::enable_shared_from_this<NavigationItem> {
public:
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> titleView);

    // The single-item accessors read and replace the first item of the list.
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const {
        return leftItems_;
    }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items,
                               bool animated = false);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const {
        return rightItems_;
    }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items,
                                bool animated = false);

    // The item whose title the back button shows while a controller above this one is on top.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);

    // For the bar that shows the item.
    void setNavigationBar(const std::shared_ptr<NavigationBar>& bar) { bar_ = bar; }
    std::shared_ptr<NavigationBar> navigationBar() const { return bar_.lock(); }

private:
    void changed();

    std::optional<std::string> title_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> leftItems_;
    std::vector<std::shared_ptr<BarButtonItem>> rightItems_;
    std::shared_ptr<BarButtonItem> backItem_;
    bool hidesBackButton_ = false;
    std::weak_ptr<NavigationBar> bar_;
};

} // namespace platform
