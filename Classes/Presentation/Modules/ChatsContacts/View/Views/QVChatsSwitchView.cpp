/*
 * Wraps a segmented control, rebuilds its segments from a list of titles and keeps it centred at
 * its own size.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsSwitchView.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/SegmentedControl.h"

QVChatsSwitchView::QVChatsSwitchView(const platform::Rect& frame)
    : platform::View(frame), segmentedControl_(std::make_shared<platform::SegmentedControl>()) {
    addSubview(segmentedControl_);
}

void QVChatsSwitchView::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    segmentedControl_->removeAllSegments();
    for (size_t index = 0; index < items_.size(); ++index)
        segmentedControl_->insertSegmentWithTitle(items_[index], index);
    // Clears the selection, so callers must choose a segment after setting the items, not before.
    segmentedControl_->setSelectedSegmentIndex(platform::SegmentedControl::kNoSegment);
    segmentedControl_->sizeToFit();
    // The fitted control may have a new width, so it is centred again at once.
    setNeedsLayout();
    layoutIfNeeded();
}

// Gives the control's size, so a host can size the view to its titles.
platform::Size QVChatsSwitchView::sizeThatFits(platform::Size size) const {
    return segmentedControl_->sizeThatFits(size);
}

void QVChatsSwitchView::layoutSubviews() {
    platform::View::layoutSubviews();
    Frame::centerHorizontaly(*segmentedControl_);
    Frame::centerVerticaly(*segmentedControl_);
}
