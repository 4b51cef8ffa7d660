#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class KVBImagePickerDropDownButtonDelegate;

// The library page's title: a text followed, 4 points on, by a small arrow, centred together. A
// tap toggles it between selected and not, turns the arrow half a turn (to -pi while selected)
// and tells the delegate. Main thread only.
class KVBImagePickerDropDownButton : public platform::View {
public:
    static constexpr double kSpacing = 4;

    // Builds the button with its tap recognizer.
    static std::shared_ptr<KVBImagePickerDropDownButton> create();
    // For make_shared only.
    KVBImagePickerDropDownButton();

    std::shared_ptr<KVBImagePickerDropDownButtonDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<KVBImagePickerDropDownButtonDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    double animationDuration = 0.15;

    bool selected() const { return selected_; }
    // Turns the arrow, animated, even when the state does not change.
    void setSelected(bool selected);
    void onTap();

    // Label width + arrow width + 4 by the taller of the two, both sized to fit.
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
    std::string describe() const override;

    // Turns a view from one angle to another (radians) in a layer animation under "rotation",
    // and leaves it turned.
    static void rotateViewAnimatedWithDurationFromAngleToAngle(platform::View& view,
                                                               double duration, double fromAngle,
                                                               double toAngle);

private:
    std::weak_ptr<KVBImagePickerDropDownButtonDelegate> delegate_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<platform::ImageView> imageView_;
    bool selected_ = false;
};
