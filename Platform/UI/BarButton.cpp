/*
 * Shows a bar button item as a system button and passes taps back to it. The item is held weakly,
 * so a button that outlives it ignores taps and keeps its last look.
 */
#include "Platform/UI/BarButton.h"

#include "Platform/UI/BarButtonItem.h"

namespace platform {

namespace {

constexpr double kTitleSize = 17;

} // namespace

BarButton::BarButton(const std::shared_ptr<BarButtonItem>& item)
    : Button(Type::System), item_(item) {
    addTarget(
        {}, "sendItemAction",
        [](const std::shared_ptr<Control>& sender) {
            // The button comes from the sender, so the stored handler captures nothing and cannot
            // keep the button alive.
            if (auto tapped = std::static_pointer_cast<BarButton>(sender)->item())
                tapped->sendAction();
        },
        ControlEvents::TouchUpInside);
    update();
}

void BarButton::update() {
    auto item = item_.lock();
    if (!item) return;
    const bool done = item->style() == BarButtonItemStyle::Done;
    titleLabel()->setFont(
        Font::systemFontOfSize(kTitleSize, done ? FontWeight::Semibold : FontWeight::Regular));
    setTitle(item->title(), ControlState::Normal);
    setImage(item->image(), ControlState::Normal);
    setEnabled(item->isEnabled());
    setAccessibilityIdentifier(item->accessibilityIdentifier());
    // Sizing comes last because the font, title and image decide the size.
    sizeToFit();
}

} // namespace platform
