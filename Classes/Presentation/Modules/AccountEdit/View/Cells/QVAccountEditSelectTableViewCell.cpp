/*
 * Builds a form row whose value sits in a select view, sizes that view to its content and passes
 * taps on to a weakly held delegate. The height is read from the select view's frame, so a layout
 * pass with the current width and value must come before cellHeight. Taps are hooked up in the
 * first setDelegate call and not in the constructor.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCellDelegate.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

QVAccountEditSelectTableViewCell::QVAccountEditSelectTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVAccountEditBaseTableViewCell(style, std::move(reuseIdentifier)),
      selectView_(QVSelectView::create()) {
    selectView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    selectView_->layer()->setCornerRadius(2);
    contentView()->addSubview(selectView_);
}

void QVAccountEditSelectTableViewCell::setDelegate(
    std::weak_ptr<QVAccountEditSelectTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The tap target is added once. Later calls just swap the delegate, which selectViewTapped
    // looks up again at the time of the tap.
    if (connected_) return;
    connected_ = true;
    selectView_->addTarget(
        std::static_pointer_cast<QVAccountEditSelectTableViewCell>(shared_from_this()),
        "selectViewTapped:", &QVAccountEditSelectTableViewCell::selectViewTapped,
        platform::ControlEvents::TouchUpInside);
}

double QVAccountEditSelectTableViewCell::cellHeight() const {
    return Frame::bottom(*selectView_) + kBottomInset;
}

void QVAccountEditSelectTableViewCell::layoutSubviews() {
    QVAccountEditBaseTableViewCell::layoutSubviews();
    const double width = Frame::width(*this) - 2 * kSideInset;
    // The width is settled first and the view is then asked how tall it must be at that width; the
    // 0 is no height to keep to, and the answer's height goes into the frame below.
    const platform::Size fitting = selectView_->sizeThatFits({width, 0});
    selectView_->setFrame(
        {kSideInset, Frame::bottom(*titleLabel()) + kTitleGap, width, fitting.height});
}

void QVAccountEditSelectTableViewCell::selectViewTapped(const std::shared_ptr<platform::Control>&) {
    if (auto listener = delegate()) listener->accountEditSelectTableViewCellDidTriggerSelect(*this);
}
