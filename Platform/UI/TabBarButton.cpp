/*
 * Turns a touch-up inside the button into a call on the enclosing tab bar, and describes the item
 * for dumps. The item is held weakly, so both paths cope with its being gone.
 */
#include "Platform/UI/TabBarButton.h"

#include "Platform/UI/DumpText.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarItem.h"

namespace platform {

TabBarButton::TabBarButton(const std::shared_ptr<TabBarItem>& item) : item_(item) {
    // The bar is looked up from the sender's superview at tap time, so a button outside a tab bar
    // does nothing.
    addTarget(
        {}, "selectItem",
        [](const std::shared_ptr<Control>& sender) {
            auto button = std::static_pointer_cast<TabBarButton>(sender);
            auto bar = std::dynamic_pointer_cast<TabBar>(button->superview());
            if (auto tapped = button->item(); bar && tapped) bar->userDidTapItem(tapped);
        },
        ControlEvents::TouchUpInside);
    update();
}

// Only the enabled state is copied; describe reads title, image and badge from the item each time.
void TabBarButton::update() {
    if (auto item = item_.lock()) setEnabled(item->isEnabled());
}

std::string TabBarButton::describe() const {
    std::string text = View::describe();
    auto item = item_.lock();
    if (!item) return text + stateDescription();
    if (item->title()) text += " title=" + DumpText::quoted(*item->title());
    if (const auto& image = isSelected() ? item->selectedImage() : item->image())
        text += " image=" + (image->name().empty() ? std::string("(unnamed)") : image->name());
    if (item->badgeValue()) text += " badge=" + DumpText::quoted(*item->badgeValue());
    return text + stateDescription();
}

} // namespace platform
