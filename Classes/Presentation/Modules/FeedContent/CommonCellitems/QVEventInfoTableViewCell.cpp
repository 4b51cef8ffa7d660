/*
 * Shows attributed text with tappable links, and computes the height a row needs for it. Measuring
 * and showing share styledLinks and textInsets, so the computed height fits what is drawn; a
 * change to either has to reach both. A tap goes from the label's recognizer to didTapLabel, which
 * looks up the link under the finger and passes its URL to the delegate.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellDelegate.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <cmath>
#include <limits>

namespace {

// Takes its own copy of the text, so the caller's string keeps its original link attributes.
platform::AttributedString styledLinks(platform::AttributedString text) {
    platform::TextAttributes link;
    link.foregroundColor = ApplicationColors::qv_darkSkyBlueColor();
    link.underline = false;
    for (const auto& [range, url] : text.links())
        text.addAttributes(link, range);
    return text;
}

} // namespace

// With side insets of 15 and a width of 320 the text wraps at 290; a measured height of 40.2 is
// rounded up to 41 so the last line isn't clipped. Missing or empty text leaves just the top and
// bottom insets.
double QVEventInfoTableViewCell::heightWithAttributedStringConstrainedToWidth(
    const std::optional<platform::AttributedString>& text, double width) {
    const auto insets = textInsets();
    double height = 0;
    if (text && !text->empty()) {
        platform::Label measure;
        measure.setNumberOfLines(0);
        measure.setAttributedText(styledLinks(*text));
        const double textWidth = std::max(0.0, width - insets.left - insets.right);
        height = std::ceil(
            measure.textRectForBounds({0, 0, textWidth, std::numeric_limits<double>::max()}, 0)
                .size.height);
    }
    return insets.top + insets.bottom + height;
}

QVEventInfoTableViewCell::QVEventInfoTableViewCell(platform::TableViewCellStyle style,
                                                   std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      infoLabel_(std::make_shared<platform::Label>()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    infoLabel_->setNumberOfLines(0);
    infoLabel_->setTextColor(platform::Color::blackColor());
    // Labels ignore touches by default, and the tap recognizer would never fire.
    infoLabel_->setUserInteractionEnabled(true);
    contentView()->addSubview(infoLabel_);
}

void QVEventInfoTableViewCell::setAttributedText(
    const std::optional<platform::AttributedString>& text) {
    // Missing text is passed on as such, which clears what a reused cell showed before.
    infoLabel_->setAttributedText(text ? std::optional(styledLinks(*text)) : std::nullopt);
}

void QVEventInfoTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // The recognizer needs a shared pointer to this cell, which doesn't exist yet in the
    // constructor, so it is added at the first layout. The flag keeps later layouts from adding
    // another.
    if (!tapInstalled_) {
        tapInstalled_ = true;
        auto tap = std::make_shared<platform::TapGestureRecognizer>();
        auto self = std::static_pointer_cast<QVEventInfoTableViewCell>(shared_from_this());
        tap->addTarget(self, "didTapLabel:", &QVEventInfoTableViewCell::didTapLabel);
        infoLabel_->addGestureRecognizer(tap);
    }
    const auto bounds = contentView()->bounds();
    const auto insets = textInsets();
    // A cell smaller than its insets gets a label of size 0, not a negative one.
    infoLabel_->setFrame({insets.left, insets.top,
                          std::max(0.0, bounds.size.width - insets.left - insets.right),
                          std::max(0.0, bounds.size.height - insets.top - insets.bottom)});
}

void QVEventInfoTableViewCell::didTapLabel(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    if (recognizer->state() != platform::GestureRecognizerState::Recognized) return;
    // The point is taken in the label's own coordinates, which linkAtPoint works in. A tap beside
    // a link, or with the delegate gone, does nothing.
    auto url = infoLabel_->linkAtPoint(recognizer->locationInView(infoLabel_));
    auto listener = delegate.lock();
    if (url && listener) listener->eventInfoTableViewCellDidSelectLinkWithURL(*this, *url);
}
