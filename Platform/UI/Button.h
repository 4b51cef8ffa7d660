#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A push button: a title and an image per state, centred together inside the content insets;
// the title and image insets then move each of them. A value not set for the current state falls
// back to the normal state's. The system type draws its title in the tint colour unless a colour
// is set, grey while disabled; the custom type in white. A disabled button without an image of
// its own for that state fades its image.
class Button : public Control {
public:
    enum class Type { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd, Close };

    explicit Button(Type type = Type::Custom);
    Button(Type type, const Rect& frame);

    Type buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, ControlState state);
    std::optional<std::string> titleForState(ControlState state) const;
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state);
    std::optional<AttributedString> attributedTitleForState(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state);
    Color titleColorForState(ControlState state) const;
    void setImage(std::optional<Image> image, ControlState state);
    std::optional<Image> imageForState(ControlState state) const;

    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    std::optional<AttributedString> currentAttributedTitle() const {
        return attributedTitleForState(state());
    }
    Color currentTitleColor() const { return titleColorForState(state()); }
    std::optional<Image> currentImage() const { return imageForState(state()); }

    const EdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);

    // The label and image view that show the current title and image; the title font is the
    // label's font.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    void tintColorDidChange() override;

    // Where the title and image go within the bounds.
    Rect titleRectForContentRect(const Rect& contentRect) const;
    Rect imageRectForContentRect(const Rect& contentRect) const;
    Rect contentRectForBounds(const Rect& bounds) const;

    void layoutSubviews() override;
    // The title and image side by side plus the content insets (title and image insets are not
    // counted, as on the device).
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;
    std::vector<std::shared_ptr<View>> dumpedSubviews() const override;

private:
    template <class T>
    static std::optional<T> lookup(const std::map<ControlState, T>& values, ControlState state);
    void updateContent();
    Size titleSize(double width) const;
    Size imageSize() const;

    Type type_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, AttributedString> attributedTitles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, Image> images_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
};

} // namespace platform
