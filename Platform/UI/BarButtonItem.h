#pragma once

#include "Platform/UI/BarButtonItemStyle.h"
#include "Platform/UI/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class View;

// A button of a navigation bar: a title or an image with a style, or a custom view. The target
// is held weakly; with no target the action runs for as long as the item lives. A bar shows the
// item through a button view of its own, whose tap sends the action.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    using Action = std::function<void(const std::shared_ptr<BarButtonItem>& sender)>;

    static std::shared_ptr<BarButtonItem> createWithTitle(std::optional<std::string> title,
                                                          BarButtonItemStyle style,
                                                          const std::shared_ptr<void>& target,
                                                          Action action);
    static std::shared_ptr<BarButtonItem> createWithImage(std::optional<Image> image,
                                                          BarButtonItemStyle style,
                                                          const std::shared_ptr<void>& target,
                                                          Action action);
    static std::shared_ptr<BarButtonItem> createWithCustomView(std::shared_ptr<View> customView);
    // The method runs on the target while it lives.
    template <class T>
    static Action actionOf(const std::shared_ptr<T>& target,
                           void (T::*method)(const std::shared_ptr<BarButtonItem>&)) {
        std::weak_ptr<T> weak = target;
        return [weak, method](const std::shared_ptr<BarButtonItem>& sender) {
            if (auto strong = weak.lock()) ((*strong).*method)(sender);
        };
    }

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    BarButtonItemStyle style() const { return style_; }
    void setStyle(BarButtonItemStyle style);
    bool isEnabled() const { return enabled_; }
    // Given to the button the bar shows, so a front end can find an item that has only an image.
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    void setEnabled(bool enabled);
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> customView);
    void setTarget(const std::shared_ptr<void>& target);
    void setAction(Action action);

    // What a tap on the item's button does: runs the action when the item is enabled and the
    // target (if one was given) still lives.
    void sendAction();

    // The view that shows the item in a bar: the custom view, or the bar's button for it.
    std::shared_ptr<View> view() const { return view_.lock(); }
    // For the bar that shows the item.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }

    // "Edit" (done), image=iconTopCancel, custom=ClassName, with " disabled" when disabled.
    std::string describe() const;

private:
    void refreshView() const;

    std::optional<std::string> title_;
    std::optional<Image> image_;
    BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
    bool enabled_ = true;
    std::string accessibilityIdentifier_;
    std::shared_ptr<View> customView_;
    std::weak_ptr<void> target_;
    bool hasTarget_ = false;
    Action action_;
    std::weak_ptr<View> view_;
};

} // namespace platform
