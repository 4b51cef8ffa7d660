#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Offset.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TabBar;
class View;

// What a tab bar shows for one tab: a title, an image and the image of the selected state, a
// badge. The tab bar that shows the item is told of every change.
class TabBarItem : public std::enable_shared_from_this<TabBarItem> {
public:
    static std::shared_ptr<TabBarItem> createWithTitle(std::optional<std::string> title,
                                                       std::optional<Image> image,
                                                       std::optional<Image> selectedImage);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    // The image itself when no selected image is set.
    const std::optional<Image>& selectedImage() const;
    void setSelectedImage(std::optional<Image> image);
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value);
    const EdgeInsets& imageInsets() const { return imageInsets_; }
    void setImageInsets(const EdgeInsets& insets);
    // The item's own adjustment, else the one every item takes (the appearance setting).
    Offset titlePositionAdjustment() const;
    void setTitlePositionAdjustment(std::optional<Offset> adjustment);
    static Offset appearanceTitlePositionAdjustment();
    static void setAppearanceTitlePositionAdjustment(Offset adjustment);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The view that shows the item in a tab bar (for anchoring popovers); empty outside a bar.
    std::shared_ptr<View> view() const { return view_.lock(); }
    // For the tab bar that shows the item.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }

private:
    void changed() const;

    std::optional<std::string> title_;
    std::optional<Image> image_;
    std::optional<Image> selectedImage_;
    std::optional<std::string> badgeValue_;
    EdgeInsets imageInsets_;
    std::optional<Offset> titlePositionAdjustment_;
    bool enabled_ = true;
    std::weak_ptr<View> view_;
};

} // namespace platform
