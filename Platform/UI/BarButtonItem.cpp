/*
 * Holds what a navigation bar shows for one item and runs its action on a tap. Setters that change
 * the look store the value and then have the bar's button, if there is one, read the item again. A
 * tap travels from that button to sendAction, which checks the enabled state and the target before
 * calling the action.
 */
#include "Platform/UI/BarButtonItem.h"

#include "Platform/UI/BarButton.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/View.h"

#include <typeinfo>

namespace platform {

std::shared_ptr<BarButtonItem> BarButtonItem::createWithTitle(std::optional<std::string> title,
                                                              BarButtonItemStyle style,
                                                              const std::shared_ptr<void>& target,
                                                              Action action) {
    // The fields are set directly because no view shows the new item yet; the target goes through
    // setTarget, which also notes whether one was given.
    auto item = std::make_shared<BarButtonItem>();
    item->title_ = std::move(title);
    item->style_ = style;
    item->setTarget(target);
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::createWithImage(std::optional<Image> image,
                                                              BarButtonItemStyle style,
                                                              const std::shared_ptr<void>& target,
                                                              Action action) {
    auto item = std::make_shared<BarButtonItem>();
    item->image_ = std::move(image);
    item->style_ = style;
    item->setTarget(target);
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem>
BarButtonItem::createWithCustomView(std::shared_ptr<View> customView) {
    auto item = std::make_shared<BarButtonItem>();
    item->customView_ = std::move(customView);
    return item;
}

void BarButtonItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    refreshView();
}

void BarButtonItem::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    refreshView();
}

void BarButtonItem::setStyle(BarButtonItemStyle style) {
    style_ = style;
    refreshView();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshView();
}

void BarButtonItem::setAccessibilityIdentifier(std::string identifier) {
    accessibilityIdentifier_ = std::move(identifier);
    refreshView();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> customView) {
    customView_ = std::move(customView);
    refreshView();
}

void BarButtonItem::setTarget(const std::shared_ptr<void>& target) {
    target_ = target;
    // Remembers that a target was given, since an expired weak pointer looks the same as one never
    // set.
    hasTarget_ = target != nullptr;
}

void BarButtonItem::setAction(Action action) {
    action_ = std::move(action);
}

void BarButtonItem::sendAction() {
    if (!enabled_ || !action_) return;
    std::shared_ptr<void> target = target_.lock();
    // A target that has died silences the action, while an item that never had one still runs it.
    // The locked target stays alive through the call.
    if (hasTarget_ && !target) return;
    auto self = shared_from_this();
    // The action runs from a copy, with the item held by self, so it may replace the item's action
    // or drop the item while running.
    auto action = action_;
    action(self);
}

void BarButtonItem::refreshView() const {
    // Does nothing when no view is set, when it has gone, or when it is not a BarButton, as with a
    // custom view.
    if (auto button = std::dynamic_pointer_cast<BarButton>(view_.lock())) button->update();
}

std::string BarButtonItem::describe() const {
    std::string text;
    // The first one present names the item: custom view, then title, then image. An item with both
    // a title and an image prints only the title.
    if (customView_) {
        // Taking typeid of a reference to the object gives the view's actual class, not the
        // declared View.
        const auto& view = *customView_;
        text = "custom=" + DumpText::className(typeid(view));
    } else if (title_) {
        text = DumpText::quoted(*title_);
    } else if (image_) {
        text = "image=" + (image_->name().empty() ? std::string("(unnamed)") : image_->name());
    } else {
        text = "(empty)";
    }
    if (style_ == BarButtonItemStyle::Done) text += " (done)";
    if (!enabled_) text += " disabled";
    return text;
}

} // namespace platform
