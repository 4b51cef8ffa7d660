#pragma once

#include "Platform/UI/BarMetrics.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/TextAttributes.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class BarButton;
class BarButtonItem;
class Label;
class NavigationBarDelegate;
class NavigationItem;

// The bar at the top of a navigation controller. It shows its top item: the title (or the item's
// title view) in the middle, the item's left buttons or else a back button titled after the item
// below, and the right buttons. Its first subview is the background, which reaches up under the
// status bar. The screen dump lists the items on the bar's line and shows the custom views.
class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;

    NavigationBar();

    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated = false);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;
    void setDelegate(std::weak_ptr<NavigationBarDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // Called by an item the bar shows whenever it changes.
    void itemDidChange(const NavigationItem& item);

    // Appearance.
    const std::optional<Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<Color> color);
    const TextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(TextAttributes attributes);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    std::optional<Image> backgroundImageForBarMetrics(BarMetrics metrics) const;
    void setBackgroundImageForBarMetrics(std::optional<Image> image, BarMetrics metrics);
    const std::optional<Image>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::optional<Image> image) { shadowImage_ = std::move(image); }
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }

    // The views that show the top item: the title label (hidden under a title view) and the back
    // button (empty while none is shown). Bar button items give their views through view().
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    std::shared_ptr<BarButton> backButton() const;

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;
    std::vector<std::shared_ptr<View>> dumpedSubviews() const override;

private:
    void updateItemViews();
    void updateTitleLabel();
    std::shared_ptr<View> viewFor(const std::shared_ptr<BarButtonItem>& item);
    bool showsBackButton() const;
    std::vector<std::shared_ptr<View>> leftViews() const;
    std::vector<std::shared_ptr<View>> rightViews() const;
    void backButtonTapped();

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::weak_ptr<NavigationBarDelegate> delegate_;
    std::optional<Color> barTintColor_;
    TextAttributes titleTextAttributes_;
    bool translucent_ = true;
    std::optional<Image> backgroundImage_;
    std::optional<Image> compactBackgroundImage_;
    std::optional<Image> shadowImage_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<BarButtonItem> backButtonItem_;
    std::shared_ptr<BarButton> backButton_;
    // The title view and item views now in the bar.
    std::vector<std::shared_ptr<View>> itemViews_;
};

} // namespace platform
