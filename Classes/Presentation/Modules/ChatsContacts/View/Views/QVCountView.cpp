/*
 * Keeps a count as label text and reserves space around that label. Measuring adds the margins to
 * the label's fit and layout takes them off the bounds, so the two must stay in step.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVCountView::QVCountView(const platform::Rect& frame)
    : platform::View(frame), label_(std::make_shared<platform::Label>()) {
    setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    label_->setTextColor(platform::Color::whiteColor());
    label_->setFont(platform::Font::systemFontOfSize(10, platform::FontWeight::Medium));
    addSubview(label_);
}

void QVCountView::setCount(int64_t count) {
    count_ = count;
    label_->setText(count > 0 ? platform::stringWithFormat("+%ld", count) : std::string());
}

platform::Size QVCountView::sizeThatFits(platform::Size size) const {
    platform::Size fitted = label_->sizeThatFits(size);
    // A label that measures as nothing gets no margins: with 4 on each side, width 20 becomes 28
    // but width 0 stays 0.
    if (fitted.width > 0 && fitted.height > 0) {
        fitted.width += contentMargins_.left + contentMargins_.right;
        fitted.height += contentMargins_.top + contentMargins_.bottom;
    }
    return fitted;
}

void QVCountView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Size size = bounds().size;
    // Clamped, so bounds smaller than the margins give a size of 0, not a negative one.
    label_->setFrame({contentMargins_.left, contentMargins_.top,
                      std::max(0.0, size.width - contentMargins_.left - contentMargins_.right),
                      std::max(0.0, size.height - contentMargins_.top - contentMargins_.bottom)});
}
