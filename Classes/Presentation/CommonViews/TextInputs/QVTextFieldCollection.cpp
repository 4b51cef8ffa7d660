/*
 * Stacks fields in a content view and stands between them and a single outer delegate. The
 * collection is the delegate of each field it inserts, so row callbacks arrive here first, update
 * which row is current and are then passed on. The current row steers where Return goes and which
 * field gives up the keyboard. Layout also settles return keys and a common caption width, so
 * changes to the rows request a new layout.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextInputTraits.h"

#include <algorithm>
#include <utility>

std::shared_ptr<QVTextFieldCollection> QVTextFieldCollection::create(const platform::Rect& frame) {
    auto collection = std::make_shared<QVTextFieldCollection>();
    collection->setFrame(frame);
    collection->contentView_ = std::make_shared<platform::View>();
    collection->contentView_->setUserInteractionEnabled(true);
    // This colour shows through the one-point gaps between the white rows and so draws the
    // separator lines.
    collection->contentView_->setBackgroundColor(ApplicationColors::qv_darkGrayBorderColor());
    collection->addSubview(collection->contentView_);
    // Without clipping, the rows' square corners would cover the block's rounded ones.
    collection->setClipsToBounds(true);
    collection->layer()->setBorderWidth(1);
    collection->layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
    collection->layer()->setCornerRadius(4);
    collection->setBackgroundColor(platform::Color::whiteColor());
    return collection;
}

std::shared_ptr<QVTextField> QVTextFieldCollection::addNewTextField() {
    auto field = QVTextField::create();
    insertTextFieldAtIndex(field, textFields_.size());
    return field;
}

void QVTextFieldCollection::insertTextFieldAtIndex(const std::shared_ptr<QVTextField>& textField,
                                                   size_t index) {
    textField->setDelegate(std::static_pointer_cast<QVTextFieldCollection>(sharedView()));
    // The block has a border of its own, so a row gives up the one it was created with.
    textField->setBorderStyle(platform::TextFieldBorderStyle::None);
    contentView_->addSubview(textField);
    // An index past the end appends: 9 in a block of three rows becomes 3.
    textFields_.insert(textFields_.begin() +
                           static_cast<std::ptrdiff_t>(std::min(index, textFields_.size())),
                       textField);
    setNeedsLayout();
}

void QVTextFieldCollection::removeTextField(const std::shared_ptr<QVTextField>& textField) {
    // Detached before it leaves the view, so nothing the field reports from then on reaches this
    // block.
    textField->setDelegate({});
    textField->removeFromSuperview();
    std::erase(textFields_, textField);
    setNeedsLayout();
}

std::vector<std::string> QVTextFieldCollection::allValues() const {
    std::vector<std::string> values;
    for (const auto& field : textFields_)
        values.push_back(field->text());
    return values;
}

bool QVTextFieldCollection::becomeFirstResponder() {
    if (textFields_.empty() || !textFields_.front()->becomeFirstResponder()) return false;
    // Laid out at once, so row frames and return keys are settled when the caller continues.
    setNeedsLayout();
    layoutIfNeeded();
    return true;
}

// The end of the block is reported here rather than in textFieldDidEndEditing(), which also runs
// when the keyboard merely moves to another row. The delegate is told whatever the result, even if
// no row was current.
bool QVTextFieldCollection::resignFirstResponder() {
    platform::View::resignFirstResponder();
    auto current = currentTextField();
    const bool resigned = current ? current->resignFirstResponder() : false;
    if (auto observer = delegate.lock()) observer->textFieldCollectionDidEndEditing(*this);
    return resigned;
}

// Each row brings one point for its line, the last one included: three rows of 44 give 135,
// matching the offsets 0, 45 and 90 used in layout.
platform::Size QVTextFieldCollection::sizeThatFits(platform::Size size) const {
    double height = 0;
    for (const auto& field : textFields_)
        height += field->sizeThatFits(size).height + 1;
    return {size.width, height};
}

void QVTextFieldCollection::layoutSubviews() {
    platform::View::layoutSubviews();
    contentView_->setFrame(bounds());
    double y = 0;
    double widest = 0;
    for (size_t k = 0; k < textFields_.size(); ++k) {
        const auto& field = textFields_[k];
        field->setReturnKeyType(k + 1 == textFields_.size() ? platform::ReturnKeyType::Done
                                                            : platform::ReturnKeyType::Next);
        const platform::Size size = field->sizeThatFits({bounds().size.width, 0});
        // A row lifted out of the block for a while keeps the frame its holder gives it.
        if (field->superview() == contentView_) field->setFrame({0, y, size.width, size.height});
        y += size.height + 1;
        // Clears the width imposed by the previous layout; otherwise titleAreaWidth() would return
        // that instead of measuring again. The frame is set beforehand because the measured width
        // is limited by the field's bounds.
        field->setTitleAreaWidth(0);
        widest = std::max(widest, field->titleAreaWidth());
    }
    // A second pass, since the widest caption is known only after all rows are measured. Captions
    // of 60 and 95 both get 95, so both texts start at 95 + 32 = 127. Rows without a caption keep
    // 0 and start at the plain inset.
    for (const auto& field : textFields_) {
        if (field->title()) field->setTitleAreaWidth(widest);
    }
}

bool QVTextFieldCollection::textFieldShouldBeginEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    // The row that holds the keyboard resigns before the next row begins, so whether the keyboard
    // stays within the block can only be told now.
    auto current = currentTextField();
    keyboardMovesWithinBlock_ = current && current->isFirstResponder();
    auto observer = delegate.lock();
    return observer ? observer->textFieldShouldBeginEditing(textField) : true;
}

void QVTextFieldCollection::textFieldDidBeginEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    auto observer = delegate.lock();
    auto current = currentTextField();
    // The exchange stands first so that it always runs: the flag serves one begin callback and
    // cannot leak into a later one.
    const bool withinBlock =
        std::exchange(keyboardMovesWithinBlock_, false) || (current && current->isFirstResponder());
    // Sent before the current row changes, so a delegate asking for it here still gets the
    // previous one.
    if (observer && !withinBlock) observer->textFieldCollectionDidBeginEditing(*this);
    currentTextField_ = std::dynamic_pointer_cast<QVTextField>(textField);
    if (observer) observer->textFieldDidBeginEditing(textField);
}

bool QVTextFieldCollection::textFieldShouldEndEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    // With no delegate, or one already destroyed, the answer is yes, as in the other permission
    // callbacks.
    auto observer = delegate.lock();
    return observer ? observer->textFieldShouldEndEditing(textField) : true;
}

void QVTextFieldCollection::textFieldDidEndEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    // The current row is kept, so Return and resignFirstResponder() still know where editing last
    // was.
    if (auto observer = delegate.lock()) observer->textFieldDidEndEditing(textField);
}

bool QVTextFieldCollection::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    auto observer = delegate.lock();
    return observer ? observer->textFieldShouldChangeCharactersInRangeReplacementString(
                          textField, range, string)
                    : true;
}

bool QVTextFieldCollection::textFieldShouldClear(
    const std::shared_ptr<platform::TextField>& textField) {
    auto observer = delegate.lock();
    return observer ? observer->textFieldShouldClear(textField) : true;
}

bool QVTextFieldCollection::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>& textField) {
    // A delegate that answers false keeps the focus where it is; without a delegate, Return moves
    // on.
    if (auto observer = delegate.lock(); observer && !observer->textFieldShouldReturn(textField))
        return false;
    focusNextTextField();
    return true;
}

void QVTextFieldCollection::focusNextTextField() {
    auto current = currentTextField();
    auto found = std::find(textFields_.begin(), textFields_.end(), current);
    // The current row may have been destroyed or removed from the block; then there is no next row
    // to find.
    if (!current || found == textFields_.end()) return;
    // After the last row the collection resigns, not just the field, so that the delegate also
    // hears the block end.
    if (std::next(found) != textFields_.end())
        (*std::next(found))->becomeFirstResponder();
    else
        resignFirstResponder();
}
