/*
 * Draws and measures a single chip. Measuring and drawing share the font from attributes(), so a
 * chip sized by sizeWithText has room for its label. The look depends on three flags, selected,
 * highlighted and mutual: selection alone decides the colours, while any one of the three gives
 * full opacity. Each setter reapplies what it affects, so the flags can change in any order.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextMeasurer.h"

namespace {

// Used only in the width calculation; the label has no inset of its own, and the padding appears
// because its text is centred in the wider chip.
constexpr double kTextPadding = 16;
constexpr double kChipHeight = 40;
constexpr double kFontSize = 16;
constexpr double kBorderWidth = 1;
constexpr double kCornerRadius = 4;
constexpr double kRestingAlpha = 0.5;

} // namespace

// Sets up the unselected look, matching what setSelected(false) gives a chip that is neither
// highlighted nor mutual.
QVTagCloudSubmoduleBaseCollectionViewCell::QVTagCloudSubmoduleBaseCollectionViewCell()
    : label(std::make_shared<platform::Label>()) {
    label->setFont(platform::Font::systemFontOfSize(kFontSize));
    label->setTextColor(platform::Color::blackColor());
    label->setTextAlignment(platform::TextAlignment::Center);
    contentView()->addSubview(label);
    contentView()->layer()->setBorderWidth(kBorderWidth);
    contentView()->layer()->setBorderColor(ApplicationColors::qv_warmGrayTagColor());
    contentView()->layer()->setCornerRadius(kCornerRadius);
    contentView()->setAlpha(kRestingAlpha);
}

platform::TextAttributes QVTagCloudSubmoduleBaseCollectionViewCell::attributes() {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFontOfSize(kFontSize);
    return attributes;
}

platform::Size QVTagCloudSubmoduleBaseCollectionViewCell::sizeWithText(const std::string& text) {
    // Text 50 points wide gives a chip of 50 + 2 * 16 = 82 by 40. Empty text skips the measurer
    // and gives 32 by 40.
    const double width =
        text.empty() ? 0 : platform::TextMeasurer::sizeOfString(text, *attributes().font).width;
    return {width + 2 * kTextPadding, kChipHeight};
}

std::string QVTagCloudSubmoduleBaseCollectionViewCell::text() const {
    const auto& attributed = label->attributedText();
    return attributed ? attributed->string() : std::string();
}

void QVTagCloudSubmoduleBaseCollectionViewCell::setText(const std::string& text) {
    // The attributes carry just a font; the colour is left to setTextColor, which setSelected
    // calls.
    label->setAttributedText(platform::AttributedString(text, attributes()));
}

void QVTagCloudSubmoduleBaseCollectionViewCell::setSelected(bool selected) {
    // The base is called first so that isSelected() is up to date when updateAlpha reads it.
    platform::CollectionViewCell::setSelected(selected);
    auto& layer = *contentView()->layer();
    if (selected) {
        contentView()->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
        layer.setBorderColor(ApplicationColors::qv_darkSkyBlueColor());
        label->setTextColor(platform::Color::whiteColor());
        contentView()->setAlpha(1);
        return;
    }
    contentView()->setBackgroundColor(platform::Color::clearColor());
    layer.setBorderColor(ApplicationColors::qv_warmGrayTagColor());
    label->setTextColor(platform::Color::blackColor());
    // A deselected chip does not always fade: if it is mutual or still highlighted it stays at 1,
    // otherwise it drops to 0.5.
    updateAlpha();
}

void QVTagCloudSubmoduleBaseCollectionViewCell::setHighlighted(bool highlighted) {
    platform::CollectionViewCell::setHighlighted(highlighted);
    updateAlpha();
}

void QVTagCloudSubmoduleBaseCollectionViewCell::setMutual(bool mutual) {
    mutual_ = mutual;
    updateAlpha();
}

void QVTagCloudSubmoduleBaseCollectionViewCell::updateAlpha() {
    // The one place that weighs all three flags. For a mutual chip, the end of a touch leaves the
    // alpha at 1, because mutual_ still holds.
    contentView()->setAlpha(isHighlighted() || isSelected() || mutual_ ? 1 : kRestingAlpha);
}

void QVTagCloudSubmoduleBaseCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    // The label fills the chip. Animation is off so the text does not slide or stretch when the
    // chip is resized inside an animated change.
    platform::View::performWithoutAnimation([this] { label->setFrame(contentView()->bounds()); });
}
