/*
 * Builds a form row around a one-line text field and turns the field's events into calls on a
 * weakly held delegate. The cell is both the field's delegate and its target for changes; both
 * links are made in the first setDelegate call, so without that call neither the reports nor the
 * length limit work. Layout puts the field under the title, and cellHeight reads the resulting
 * frame, so it needs a layout pass first.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCellDelegate.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextFieldViewMode.h"

QVAccountEditTextFieldTableViewCell::QVAccountEditTextFieldTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVAccountEditBaseTableViewCell(style, std::move(reuseIdentifier)),
      textField_(std::make_shared<QVEditAccountTextField>()) {
    textField_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Regular));
    textField_->contentInsets = {0, kSideInset, 0, kSideInset};
    // The field's own border is switched off because the layer draws the one-point rounded border
    // instead.
    textField_->setBorderStyle(platform::TextFieldBorderStyle::None);
    textField_->layer()->setBorderWidth(1);
    textField_->layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    textField_->layer()->setCornerRadius(2);
    textField_->setClearButtonMode(platform::TextFieldViewMode::WhileEditing);
    contentView()->addSubview(textField_);
}

void QVAccountEditTextFieldTableViewCell::connectField() {
    // Runs its body once per cell, so replacing the delegate later does not register the cell with
    // the field again.
    if (connected_) return;
    connected_ = true;
    // Throws std::bad_weak_ptr if no shared pointer owns the cell yet, which is why this is not
    // done in the constructor.
    auto self = std::static_pointer_cast<QVAccountEditTextFieldTableViewCell>(shared_from_this());
    textField_->setDelegate(std::static_pointer_cast<platform::TextFieldDelegate>(self));
    textField_->addTarget(self, "valueChanged:", &QVAccountEditTextFieldTableViewCell::valueChanged,
                          platform::ControlEvents::EditingChanged);
}

void QVAccountEditTextFieldTableViewCell::setDelegate(
    std::weak_ptr<QVAccountEditTextFieldTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    connectField();
}

double QVAccountEditTextFieldTableViewCell::cellHeight() const {
    // Adds up from the top: a title ending at 30 gives 30 + kTitleGap + 44 for the field's bottom
    // edge, plus kBottomInset.
    return Frame::bottom(*textField_) + kBottomInset;
}

void QVAccountEditTextFieldTableViewCell::layoutSubviews() {
    QVAccountEditBaseTableViewCell::layoutSubviews();
    // The title's bottom edge is read here, so the base class layout above has to run first.
    textField_->setFrame({kSideInset, Frame::bottom(*titleLabel()) + kTitleGap,
                          Frame::width(*this) - 2 * kSideInset, kFieldHeight});
}

void QVAccountEditTextFieldTableViewCell::valueChanged(const std::shared_ptr<platform::Control>&) {
    // The delegate is locked for the length of the call, so it cannot be destroyed while it
    // handles the change. A missing delegate drops the event.
    if (auto listener = delegate())
        listener->accountEditTextFieldTableViewCellDidChangeValueTo(*this, textField_->text());
}

void QVAccountEditTextFieldTableViewCell::textFieldDidBeginEditing(
    const std::shared_ptr<platform::TextField>&) {
    if (auto listener = delegate())
        listener->accountEditTextFieldTableViewCellDidBeginEditing(*this);
}

// A value of spaces is no value: the return key stays off for it too.
bool QVAccountEditTextFieldTableViewCell::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>&) {
    // With the automatic return key on, a field holding two spaces trims to empty, so Return is
    // ignored: the field keeps focus and the delegate hears nothing. With it off, an empty value
    // is reported like any other.
    if (textField_->enablesReturnKeyAutomatically() &&
        platform::trimmingWhitespaceAndNewlines(textField_->text()).empty())
        return false;
    // Focus is given up before the delegate is called, so a delegate that moves focus to another
    // row from its callback does not have that undone here.
    textField_->resignFirstResponder();
    if (auto listener = delegate())
        listener->accountEditTextFieldTableViewCellDidTriggerReturnKeyWithValue(*this,
                                                                                textField_->text());
    // Return is fully handled above, so the field is told not to apply its default behaviour.
    return false;
}

bool QVAccountEditTextFieldTableViewCell::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>&, platform::TextRange range,
    const std::string& string) {
    // A limit of 0 skips the length check and accepts the edit. Otherwise the check gets the old
    // text, the range to replace and the new piece, because the field still holds the text from
    // before the edit when it asks.
    return maximumCharacters_ == 0 ||
           QVTextLengthLimit::allowsEdit(textField_->text(), range, string, maximumCharacters_,
                                         QVTextLengthLimit::Unit::Characters);
}

void QVAccountEditTextFieldTableViewCell::textFieldDidEndEditing(
    const std::shared_ptr<platform::TextField>&) {
    if (auto listener = delegate()) listener->accountEditTextFieldTableViewCellDidEndEditing(*this);
}
