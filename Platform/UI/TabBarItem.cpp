/*
 * Holds the content of one tab and tells the button showing it when something changes. The link to
 * the button is weak, so an item can be changed freely outside a bar. A title adjustment shared by
 * all items fills in for those without their own.
 */
#include "Platform/UI/TabBarItem.h"

#include "Platform/UI/TabBarButton.h"

namespace platform {

namespace {

// The one shared value, returned by reference so that the setter can write through it.
Offset& appearanceAdjustment() {
    static Offset adjustment;
    return adjustment;
}

} // namespace

std::shared_ptr<TabBarItem> TabBarItem::createWithTitle(std::optional<std::string> title,
                                                        std::optional<Image> image,
                                                        std::optional<Image> selectedImage) {
    // Fields are written directly, as a new item has no button to notify.
    auto item = std::make_shared<TabBarItem>();
    item->title_ = std::move(title);
    item->image_ = std::move(image);
    item->selectedImage_ = std::move(selectedImage);
    return item;
}

void TabBarItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void TabBarItem::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    changed();
}

const std::optional<Image>& TabBarItem::selectedImage() const {
    return selectedImage_ ? selectedImage_ : image_;
}

void TabBarItem::setSelectedImage(std::optional<Image> image) {
    selectedImage_ = std::move(image);
    changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> value) {
    badgeValue_ = std::move(value);
    changed();
}

void TabBarItem::setImageInsets(const EdgeInsets& insets) {
    imageInsets_ = insets;
    changed();
}

// An adjustment set on the item wins even if it is zero; setting an empty one returns the item to
// the shared value.
Offset TabBarItem::titlePositionAdjustment() const {
    return titlePositionAdjustment_.value_or(appearanceAdjustment());
}

void TabBarItem::setTitlePositionAdjustment(std::optional<Offset> adjustment) {
    titlePositionAdjustment_ = adjustment;
    changed();
}

Offset TabBarItem::appearanceTitlePositionAdjustment() {
    return appearanceAdjustment();
}

// Nothing is cached, so items without their own adjustment return the new value at the next read.
void TabBarItem::setAppearanceTitlePositionAdjustment(Offset adjustment) {
    appearanceAdjustment() = adjustment;
}

void TabBarItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

void TabBarItem::changed() const {
    // Does nothing when the view is gone or is not a tab bar button.
    if (auto button = std::dynamic_pointer_cast<TabBarButton>(view_.lock())) button->update();
}

} // namespace platform
