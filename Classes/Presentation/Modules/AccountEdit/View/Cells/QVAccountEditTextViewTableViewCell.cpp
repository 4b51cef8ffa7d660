/*
 * Builds a form row around a multi-line text view and reports its changes to a weakly held
 * delegate. The cell makes itself the text view's delegate in setDelegate, so until then changes
 * are not reported and the length limit is not applied. Layout places the text view under the
 * title at a fixed height, and cellHeight reads that frame, so a layout pass must come first.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextViewTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextViewTableViewCellDelegate.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

QVAccountEditTextViewTableViewCell::QVAccountEditTextViewTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVAccountEditBaseTableViewCell(style, std::move(reuseIdentifier)),
      textView_(std::make_shared<QVTextView>()) {
    textView_->setPlaceholder("");
    textView_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Regular));
    // The insets run top, left, bottom, right. Of the 138-point height, 12 at the top and 12 at
    // the bottom leave 114 points for visible text.
    textView_->setTextContainerInset({12, 16, 12, 16});
    textView_->layer()->setBorderWidth(1);
    textView_->layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    textView_->layer()->setCornerRadius(2);
    contentView()->addSubview(textView_);
}

void QVAccountEditTextViewTableViewCell::setDelegate(
    std::weak_ptr<QVAccountEditTextViewTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    // Repeating this on a later call assigns the same cell again, so no once-only flag is kept. A
    // shared pointer must own the cell before the call, or shared_from_this throws.
    textView_->setDelegate(std::static_pointer_cast<platform::TextViewDelegate>(
        std::static_pointer_cast<QVAccountEditTextViewTableViewCell>(shared_from_this())));
}

double QVAccountEditTextViewTableViewCell::cellHeight() const {
    // The text view's height is constant, so the result does not depend on how much text there is.
    return Frame::bottom(*textView_) + kBottomInset;
}

void QVAccountEditTextViewTableViewCell::layoutSubviews() {
    QVAccountEditBaseTableViewCell::layoutSubviews();
    textView_->setFrame({kSideInset, Frame::bottom(*titleLabel()) + kTitleGap,
                         Frame::width(*this) - 2 * kSideInset, kTextViewHeight});
}

void QVAccountEditTextViewTableViewCell::textViewDidChange(
    const std::shared_ptr<platform::TextView>&) {
    // Passes on the complete current text; with no living delegate the change goes unreported.
    if (auto listener = delegate())
        listener->accountEditTextViewTableViewCellDidChangeValueTo(*this, textView_->text());
}

bool QVAccountEditTextViewTableViewCell::textViewShouldChangeTextInRangeReplacementText(
    const std::shared_ptr<platform::TextView>& textView, platform::TextRange range,
    const std::string& text) {
    // Asked before the edit is applied, so the check combines the old text, the range and the
    // replacement. A limit of 0 accepts the edit without checking.
    return maximumCharacters_ == 0 ||
           QVTextLengthLimit::allowsEdit(textView->text(), range, text, maximumCharacters_,
                                         QVTextLengthLimit::Unit::Characters);
}
