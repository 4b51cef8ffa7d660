/*
 * Places a row or a column of buttons and then takes on their total size, which the owner reads
 * back as the width to uncover. Since that overwrites the view's own size, the owner has to set
 * the size and buttonsWidth again before each setType, which lays out at once.
 */
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableCellButtonsView.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Button.h"

void QVSwipeableCellButtonsView::setType(int64_t type) {
    type_ = type;
    layoutButtons();
}

void QVSwipeableCellButtonsView::setButtons(
    std::vector<std::shared_ptr<platform::Button>> buttons) {
    buttons_ = std::move(buttons);
    // Works on a copy, because removing a subview changes the list being walked.
    for (const auto& subview : std::vector<std::shared_ptr<platform::View>>(subviews()))
        subview->removeFromSuperview();
    for (const auto& button : buttons_)
        addSubview(button);
}

void QVSwipeableCellButtonsView::layoutSubviews() {
    platform::View::layoutSubviews();
    layoutButtons();
}

void QVSwipeableCellButtonsView::layoutButtons() {
    if (buttons_.empty()) {
        // A width of zero tells the owner that this side has nothing to uncover.
        Frame::setWidth(*this, 0);
        return;
    }
    const double w = buttonsWidth;
    const double h = Frame::height(*this);
    const double n = static_cast<double>(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const double index = static_cast<double>(i);
        // Three buttons 80 wide in a height of 90 stand at x 0, 80 and 160 and make the view 240
        // wide; stacked, they stand at y 0, 30 and 60, each 30 high, and the view stays 80 wide.
        if (type_ == QVSwipeableCellButtonsViewTypeHorizontal)
            buttons_[i]->setFrame({index * w, 0, w, h});
        else
            buttons_[i]->setFrame({0, index * h / n, w, h / n});
    }
    const auto& last = *buttons_.back();
    if (type_ == QVSwipeableCellButtonsViewTypeHorizontal)
        Frame::setSize(*this, {Frame::right(last), h});
    else
        Frame::setSize(*this, {Frame::width(last), Frame::bottom(last)});
}
