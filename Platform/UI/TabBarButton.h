#pragma once

#include "Platform/UI/Control.h"

#include <memory>

namespace platform {

class TabBarItem;

// The view a tab bar shows for one item: its image (the selected image while selected), title
// and badge. A tap tells the tab bar.
class TabBarButton : public Control {
public:
    explicit TabBarButton(const std::shared_ptr<TabBarItem>& item);

    std::shared_ptr<TabBarItem> item() const { return item_.lock(); }
    // Takes the item's enabled state again.
    void update();

    std::string describe() const override;

private:
    std::weak_ptr<TabBarItem> item_;
};

} // namespace platform
