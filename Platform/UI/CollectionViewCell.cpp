/*
 * Stacks a cell's views, back to front, as background, selected background and content, sized to
 * the cell's bounds. The state setters only store a flag and request layout; layoutSubviews then
 * attaches or detaches the selected background.
 */
#include "Platform/UI/CollectionViewCell.h"

namespace platform {

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect{0, 0, 50, 50}) {}

CollectionViewCell::CollectionViewCell(const Rect& frame)
    : CollectionReusableView(frame), contentView_(std::make_shared<View>(bounds())) {
    addSubview(contentView_);
}

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 puts it behind the content and behind a selected background that is already
    // attached.
    if (backgroundView_) insertSubviewAtIndex(backgroundView_, 0);
    setNeedsLayout();
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    // Not added as a subview here; layoutSubviews attaches it once the cell is selected or
    // highlighted.
    selectedBackgroundView_ = std::move(view);
    setNeedsLayout();
}

void CollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
    setNeedsLayout();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsLayout();
}

void CollectionViewCell::layoutSubviews() {
    const Rect b = bounds();
    contentView_->setFrame(b);
    if (backgroundView_) backgroundView_->setFrame(b);
    if (!selectedBackgroundView_) return;
    // Either flag is enough, so ending the highlight on a selected cell keeps the view attached.
    if (selected_ || highlighted_) {
        selectedBackgroundView_->setFrame(b);
        insertSubviewBelowSubview(selectedBackgroundView_, contentView_);
    } else {
        selectedBackgroundView_->removeFromSuperview();
    }
}

std::string CollectionViewCell::describe() const {
    std::string text = CollectionReusableView::describe();
    if (selected_) text += " selected";
    if (highlighted_) text += " highlighted";
    return text;
}

} // namespace platform
