/*
 * Turns a list of items into title buttons and keeps exactly one idea of which is selected. The
 * buttons are the bar's subviews, in item order, and there is no separate list of them: selection
 * and layout go by position among the subviews, while lookup and presses go by tag. The two agree
 * as long as nothing else is added to the bar.
 */
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBar.h"

#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBarDelegate.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"

ImagePickerTabBar::ImagePickerTabBar() = default;

void ImagePickerTabBar::setItems(std::vector<ImagePickerTabBarItem> items) {
    items_ = std::move(items);
    // Works on a copy, because removing a view changes the list being walked.
    for (const auto& subview : std::vector(subviews()))
        subview->removeFromSuperview();
    for (size_t i = 0; i < items_.size(); ++i) {
        const ImagePickerTabBarItem& item = items_[i];
        auto button = std::make_shared<platform::Button>(platform::Button::Type::Custom);
        button->titleLabel()->setFont(item.font);
        button->setTitle(item.title, platform::ControlState::Normal);
        button->setTitleColor(item.normalTitleColor, platform::ControlState::Normal);
        button->setTitleColor(item.selectedTitleColor, platform::ControlState::Highlighted);
        button->setTitleColor(item.selectedTitleColor, platform::ControlState::Selected);
        // The button keeps its action, so a strong pointer to the button inside that action would
        // keep it alive for good.
        std::weak_ptr<platform::Button> weakButton = button;
        button->addTarget(
            actionTarget_, "buttonPressed",
            [this, weakButton](const auto&) {
                if (auto pressed = weakButton.lock()) buttonPressed(*pressed);
            },
            platform::ControlEvents::TouchUpInside);
        button->setTag(static_cast<int64_t>(i));
        addSubview(button);
    }
    setNeedsLayout();
    // Comes after the buttons are added, since it marks them by walking the subviews.
    setSelectedIndex(0);
}

// Every button is set, so the earlier selection is cleared in the same pass. An index past the
// last button is stored as given and leaves none selected.
void ImagePickerTabBar::setSelectedIndex(uint64_t index) {
    selectedIndex_ = index;
    const auto& buttons = subviews();
    for (size_t position = 0; position < buttons.size(); ++position) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(buttons[position]))
            button->setSelected(position == index);
    }
}

// Returns null when no subview carries the tag, as with an index past the end or an empty bar.
std::shared_ptr<platform::Button> ImagePickerTabBar::buttonAtIndex(uint64_t index) const {
    for (const auto& subview : subviews()) {
        if (subview->tag() == static_cast<int64_t>(index))
            return std::dynamic_pointer_cast<platform::Button>(subview);
    }
    return nullptr;
}

// The selection is updated before the delegate is told, so it already sees the new index. Pressing
// the selected button again is reported as well.
void ImagePickerTabBar::buttonPressed(const platform::Button& button) {
    setSelectedIndex(static_cast<uint64_t>(button.tag()));
    if (auto delegate = this->delegate())
        delegate->imagePickerTabBarItemAtIndexSelected(*this, selectedIndex_);
}

void ImagePickerTabBar::layoutSubviews() {
    const platform::Rect area = bounds();
    const auto& buttons = subviews();
    // A lone button would otherwise stretch over the whole bar and centre its title there.
    if (buttons.size() == 1) {
        auto& only = buttons.front();
        only->setFrame({0, 0, only->sizeThatFits(area.size).width, area.height()});
        return;
    }
    // Four buttons in a bar 320 wide get 80 each and start at 0, 80, 160 and 240. The check for an
    // empty bar avoids dividing by zero.
    const double width = buttons.empty() ? 0 : area.width() / static_cast<double>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setFrame({static_cast<double>(i) * width, 0, width, area.height()});
}
