#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBarItem.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
} // namespace platform

class ImagePickerTabBarDelegate;

// The strip that switches the picker's pages: one title button per item, button i tagged i. Two
// or more share the bar's width edge to edge; a single one keeps its own width at the left. A
// press selects its button and tells the delegate; selecting in code tells nobody. Main thread
// only.
class ImagePickerTabBar : public platform::View {
public:
    ImagePickerTabBar();

    std::shared_ptr<ImagePickerTabBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ImagePickerTabBarDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::vector<ImagePickerTabBarItem>& items() const { return items_; }
    // Replaces the buttons and selects the first.
    void setItems(std::vector<ImagePickerTabBarItem> items);
    uint64_t selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(uint64_t index);
    std::shared_ptr<platform::Button> buttonAtIndex(uint64_t index) const;
    void buttonPressed(const platform::Button& button);

    void layoutSubviews() override;

private:
    std::weak_ptr<ImagePickerTabBarDelegate> delegate_;
    std::vector<ImagePickerTabBarItem> items_;
    uint64_t selectedIndex_ = 0;
    // Keeps the buttons' actions alive while the bar lives.
    std::shared_ptr<int> actionTarget_ = std::make_shared<int>(0);
};
