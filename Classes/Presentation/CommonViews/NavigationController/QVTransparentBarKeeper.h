#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"

#include <memory>
#include <optional>

namespace platform {
class NavigationController;
}

// Keeps a screen's see-through bar to that screen: the bar turns transparent while the screen is
// shown and gets back the look it had as the screen leaves, so the screens under and after it
// keep their own bar.
class QVTransparentBarKeeper {
public:
    // Takes the bar's look as it is now, then makes it transparent.
    void makeTransparent(const std::shared_ptr<platform::NavigationController>& navigation);
    // The screen comes back into view: transparent again.
    void screenWillAppear();
    // The screen leaves: the look it found.
    void screenWillDisappear();

private:
    struct Look {
        std::optional<platform::Image> backgroundImage;
        std::optional<platform::Image> shadowImage;
        bool translucent = false;
        std::optional<platform::Color> barColor;
        std::optional<platform::Color> containerColor;
    };

    std::weak_ptr<platform::NavigationController> navigation_;
    std::optional<Look> found_;
};
