#pragma once

#include "Platform/UI/Button.h"

#include <memory>

namespace platform {

class BarButtonItem;

// The button a navigation bar shows for a bar button item with a title or an image. A tap sends
// the item's action.
class BarButton : public Button {
public:
    explicit BarButton(const std::shared_ptr<BarButtonItem>& item);

    std::shared_ptr<BarButtonItem> item() const { return item_.lock(); }
    // Takes the item's title, image, style and enabled state again.
    void update();

private:
    std::weak_ptr<BarButtonItem> item_;
};

} // namespace platform
