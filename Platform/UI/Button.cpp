/*
 * Keeps titles, colours and images in maps keyed by control state and shows the ones for the
 * current state through a label and an image view. Changes to those maps, to the state or to the
 * tint all lead to updateContent, which picks the values, pushes them into the two subviews and
 * asks for layout. Layout and size fitting then measure what these subviews hold, so content has
 * to be updated before it is measured. Changing insets only asks for layout.
 */
#include "Platform/UI/Button.h"

#include "Platform/UI/DumpText.h"

namespace platform {

namespace {

constexpr double kDefaultTitleSize = 15;
// How a disabled button looks where no value is set for that state: a system button's title in
// grey, an image faded, as the device draws them.
constexpr Color kDisabledSystemTitleColor = Color::fromRGB(142, 142, 147);
constexpr double kDisabledImageAlpha = 0.4;

// Tests the one flag, so a state that combines Disabled with others, such as Selected, counts as
// disabled too.
bool isDisabled(ControlState state) {
    return (state & ControlState::Disabled) != ControlState::Normal;
}

} // namespace

Button::Button(Type type) : Button(type, Rect::zero()) {}

Button::Button(Type type, const Rect& frame)
    : Control(frame), type_(type), titleLabel_(std::make_shared<Label>()),
      imageView_(std::make_shared<ImageView>()) {
    titleLabel_->setFont(Font::systemFontOfSize(kDefaultTitleSize));
    titleLabel_->setLineBreakMode(LineBreakMode::TruncateMiddle);
    titleLabel_->setHidden(true);
    imageView_->setHidden(true);
    // The image view goes in first, so the title is drawn above it where insets make the two
    // overlap.
    addSubview(imageView_);
    addSubview(titleLabel_);
    updateContent();
}

// Tries the exact state, then Normal, then gives nothing. A combined state is a key of its own:
// with values for Normal and Highlighted, a button that is both highlighted and selected gets the
// Normal one.
template <class T>
std::optional<T> Button::lookup(const std::map<ControlState, T>& values, ControlState state) {
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (auto it = values.find(ControlState::Normal); it != values.end()) return it->second;
    return std::nullopt;
}

// No title removes the entry, so the state falls back to Normal again. An empty string is stored
// as a value and hides the Normal title.
void Button::setTitle(std::optional<std::string> title, ControlState state) {
    if (title)
        titles_[state] = std::move(*title);
    else
        titles_.erase(state);
    updateContent();
}

std::optional<std::string> Button::titleForState(ControlState state) const {
    return lookup(titles_, state);
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
    if (title)
        attributedTitles_[state] = std::move(*title);
    else
        attributedTitles_.erase(state);
    updateContent();
}

std::optional<AttributedString> Button::attributedTitleForState(ControlState state) const {
    return lookup(attributedTitles_, state);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (color)
        titleColors_[state] = *color;
    else
        titleColors_.erase(state);
    updateContent();
}

Color Button::titleColorForState(ControlState state) const {
    // A colour set for Normal also wins while the button is disabled; the defaults below apply
    // only when neither the state nor Normal has one.
    if (auto color = lookup(titleColors_, state)) return *color;
    if (type_ == Type::Custom) return Color::whiteColor();
    return isDisabled(state) ? kDisabledSystemTitleColor : tintColor();
}

void Button::setImage(std::optional<Image> image, ControlState state) {
    if (image)
        images_.insert_or_assign(state, std::move(*image));
    else
        images_.erase(state);
    updateContent();
}

std::optional<Image> Button::imageForState(ControlState state) const {
    return lookup(images_, state);
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    contentEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setEnabled(bool enabled) {
    // The base class goes first, because updateContent chooses its values by state(). The same
    // holds for highlighting and selection below.
    Control::setEnabled(enabled);
    updateContent();
}

void Button::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    updateContent();
}

void Button::setSelected(bool selected) {
    Control::setSelected(selected);
    updateContent();
}

// A system button without a set title colour takes the tint colour, which was copied into the
// label and has to be fetched again.
void Button::tintColorDidChange() {
    updateContent();
}

// An attributed title wins over a plain one, even if it comes from the Normal fallback and the
// plain title is set for the exact state.
void Button::updateContent() {
    if (auto attributed = currentAttributedTitle()) {
        titleLabel_->setAttributedText(std::move(attributed));
        titleLabel_->setHidden(false);
    } else {
        auto title = currentTitle();
        titleLabel_->setHidden(!title);
        titleLabel_->setText(title.value_or(""));
    }
    titleLabel_->setTextColor(currentTitleColor());
    auto image = currentImage();
    // Read before the image is moved into the view on the next line.
    imageView_->setHidden(!image);
    imageView_->setImage(std::move(image));
    const bool ownImage = images_.count(ControlState::Disabled) > 0;
    // Set on each update, so enabling the button again brings the image back to full strength.
    imageView_->setAlpha(isDisabled(state()) && !ownImage ? kDisabledImageAlpha : 1);
    setNeedsLayout();
}

Size Button::titleSize(double width) const {
    if (titleLabel_->isHidden()) return Size::zero();
    // An image wider than the content leaves a negative width, for example 20 - 30 = -10, which is
    // passed on as 0.
    return titleLabel_->sizeThatFits({width > 0 ? width : 0, 0});
}

Size Button::imageSize() const {
    const auto& image = imageView_->image();
    return image ? image->size() : Size::zero();
}

Rect Button::contentRectForBounds(const Rect& bounds) const {
    return bounds.insetBy(contentEdgeInsets_);
}

// Centres image and title as one block. In content 100 wide from x = 0, with an image of 20 and a
// title of 40, the image starts at 50 - 30 = 20 and the title at 40.
Rect Button::imageRectForContentRect(const Rect& contentRect) const {
    const Size image = imageSize();
    const double title = titleSize(contentRect.size.width - image.width).width;
    const Rect area = contentRect.insetBy(imageEdgeInsets_);
    return {area.midX() - (image.width + title) / 2, area.midY() - image.height / 2, image.width,
            image.height};
}

Rect Button::titleRectForContentRect(const Rect& contentRect) const {
    const Size image = imageSize();
    // Measured against the content rect before the title insets, as in imageRectForContentRect, so
    // both methods agree on the block's width. A left title inset of 10 then moves the title by 5,
    // since only the area's middle shifts.
    const Size title = titleSize(contentRect.size.width - image.width);
    const Rect area = contentRect.insetBy(titleEdgeInsets_);
    return {area.midX() - (image.width + title.width) / 2 + image.width,
            area.midY() - title.height / 2, title.width, title.height};
}

void Button::layoutSubviews() {
    const Rect content = contentRectForBounds(bounds());
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setFrame(titleRectForContentRect(content));
}

// Ignores the offered size. An image of 20 x 20, a title of 40 x 18 and content insets of 5 on
// each side give 70 x 30.
Size Button::sizeThatFits(Size) const {
    const Size image = imageSize();
    const Size title = titleSize(0);
    return {image.width + title.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
            std::max(image.height, title.height) + contentEdgeInsets_.top +
                contentEdgeInsets_.bottom};
}

std::string Button::describe() const {
    std::string text = View::describe();
    if (!titleLabel_->isHidden()) text += " title=" + DumpText::quoted(titleLabel_->text());
    if (const auto& image = imageView_->image())
        text += " image=" + (image->name().empty() ? std::string("(unnamed)") : image->name());
    return text + stateDescription();
}

// Leaves out the button's own label and image view, whose content describe already prints, and
// keeps views added by others.
std::vector<std::shared_ptr<View>> Button::dumpedSubviews() const {
    std::vector<std::shared_ptr<View>> result;
    for (const auto& subview : subviews()) {
        if (subview != titleLabel_ && subview != imageView_) result.push_back(subview);
    }
    return result;
}

} // namespace platform
