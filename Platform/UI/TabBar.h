#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class TabBarButton;
class TabBarDelegate;
class TabBarItem;

// The bar at the bottom of a tab bar controller: one button per item, side by side in equal
// widths, the selected one marked. A tap on a button goes to the delegate; setting the selected
// item in code tells nobody.
class TabBar : public View {
public:
    static constexpr double kHeight = 49;

    TabBar();

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool animated = false);
    std::shared_ptr<TabBarItem> selectedItem() const { return selectedItem_.lock(); }
    void setSelectedItem(const std::shared_ptr<TabBarItem>& item);
    void setDelegate(std::weak_ptr<TabBarDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::optional<Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<Color> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // The buttons, in item order.
    const std::vector<std::shared_ptr<TabBarButton>>& itemViews() const { return buttons_; }
    // What a tap on an item's button does.
    void userDidTapItem(const std::shared_ptr<TabBarItem>& item);

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

private:
    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::weak_ptr<TabBarItem> selectedItem_;
    std::weak_ptr<TabBarDelegate> delegate_;
    std::vector<std::shared_ptr<TabBarButton>> buttons_;
    std::optional<Color> barTintColor_;
    bool translucent_ = true;
};

} // namespace platform
