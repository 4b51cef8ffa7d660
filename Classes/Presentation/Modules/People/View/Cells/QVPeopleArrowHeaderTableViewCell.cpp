/*
 * Shows a table header made of one arrow button. A press goes from the button through
 * arrowButtonPressed to the weakly held delegate. The button is connected by the first setDelegate
 * call, so until then a press reaches nobody.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCellDelegate.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

namespace {

constexpr double kArrowHeaderInset = 16;
constexpr double kArrowHeaderFontSize = 14;
constexpr double kArrowHeaderPadding = 4;

} // namespace

QVPeopleArrowHeaderTableViewCell::QVPeopleArrowHeaderTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      arrowButton(QVArrowButton::create()) {
    arrowButton->setArrowPosition(QVArrowButtonArrowPositionAfter);
    arrowButton->titleLabel()->setFont(platform::Font::systemFontOfSize(kArrowHeaderFontSize));
    arrowButton->arrowPadding = kArrowHeaderPadding;
    contentView()->addSubview(arrowButton);
    // The button takes the press, so the row itself shows no selection.
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

// A reused cell may get a new delegate many times, while the button's target is added once. That
// target is the cell, which looks up the current delegate at each press, so it need not change
// with the delegate.
void QVPeopleArrowHeaderTableViewCell::setDelegate(
    std::weak_ptr<QVPeopleArrowHeaderTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The cell is shared by then, so the button may hold it weakly.
    if (targetInstalled_) return;
    targetInstalled_ = true;
    arrowButton->addTarget(
        std::static_pointer_cast<QVPeopleArrowHeaderTableViewCell>(sharedView()),
        "arrowButtonPressed:", &QVPeopleArrowHeaderTableViewCell::arrowButtonPressed,
        platform::ControlEvents::TouchUpInside);
}

void QVPeopleArrowHeaderTableViewCell::arrowButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (auto receiver = delegate_.lock())
        receiver->peopleArrowHeaderTableViewCellArrowButtonPressed(
            std::static_pointer_cast<QVPeopleArrowHeaderTableViewCell>(sharedView()));
}

void QVPeopleArrowHeaderTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const double height = Frame::height(*this);
    // The space between the insets is the most the button may take: a cell 320 points wide gives
    // 320 - 2 * 16 = 288. A cell narrower than 32 points gives 0, not a negative width.
    Frame::setSize(*arrowButton,
                   {std::max(0.0, Frame::width(*this) - 2 * kArrowHeaderInset), height});
    Frame::sizeToFitSize(*arrowButton, Frame::size(*arrowButton));
    // Fitting to the content can change the height as well, so the cell's full height is put back.
    Frame::setHeight(*arrowButton, height);
    Frame::setLeft(*arrowButton, kArrowHeaderInset);
}
