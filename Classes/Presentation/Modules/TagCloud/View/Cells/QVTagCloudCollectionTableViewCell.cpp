/*
 * Shows a cloud's chips in a non-scrolling collection view and puts a button under them when the
 * row is too short for all of them. The owner sets the expanded flag, asks cellHeight for the
 * row's height and gives the row that height; layoutSubviews then compares the chips with the
 * height actually received. A tap on the button goes to the weakly held delegate, which has to
 * expand the row, as the cell does not do so itself.
 */
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCellDelegate.h"
#include "Kit/KVBLeftAlignedFlowLayout/KVBLeftAlignedCollectionViewFlowLayout.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

namespace {

constexpr double kButtonLeft = 16;
constexpr double kButtonFontSize = 14;

} // namespace

QVTagCloudCollectionTableViewCell::QVTagCloudCollectionTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      showMoreButton(std::make_shared<platform::Button>()),
      collectionView_(std::make_shared<platform::CollectionView>(
          platform::Rect{}, std::make_shared<KVBLeftAlignedCollectionViewFlowLayout>())) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    setBackgroundColor(platform::Color::clearColor());
    collectionView_->setBackgroundColor(platform::Color::clearColor());
    collectionView_->setScrollsToTop(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    // The row shows its chips in full or cut off, so the collection never scrolls and drags are
    // left to the table around it.
    collectionView_->setScrollEnabled(false);
    // A tap on a selected chip deselects it.
    collectionView_->setAllowsMultipleSelection(true);
    contentView()->addSubview(collectionView_);

    showMoreButton->titleLabel()->setFont(platform::Font::systemFontOfSize(kButtonFontSize));
    showMoreButton->setTitle(QVLocalizedString("SHOW MORE"), platform::ControlState::Normal);
    showMoreButton->setTitleColor(ApplicationColors::qv_darkSkyBlueColor(),
                                  platform::ControlState::Normal);
    contentView()->addSubview(showMoreButton);
}

// Changes only what cellHeight answers. The button does not follow this flag: it disappears once
// the row has been given enough height for its chips.
void QVTagCloudCollectionTableViewCell::setExpanded(bool expanded) {
    expanded_ = expanded;
    setNeedsLayout();
}

void QVTagCloudCollectionTableViewCell::setDelegate(
    std::weak_ptr<QVTagCloudCollectionTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The cell is shared by then, so the button may hold it weakly.
    if (targetInstalled_) return;
    // The target is added once, however often the delegate changes, because a second one would
    // report each tap twice. The handler reads delegate_ at the tap, so a later delegate needs no
    // new target.
    targetInstalled_ = true;
    showMoreButton->addTarget(
        std::static_pointer_cast<QVTagCloudCollectionTableViewCell>(sharedView()),
        "onShowMoreButtonPressed:", &QVTagCloudCollectionTableViewCell::onShowMoreButtonPressed,
        platform::ControlEvents::TouchUpInside);
}

// Reads the layout's present content size without forcing a layout, so the collection must already
// have its sections and the row's width. Chips 300 points high give 184 collapsed and 300
// expanded; chips 120 high give 120 either way.
double QVTagCloudCollectionTableViewCell::cellHeight() const {
    const double content =
        collectionView_->collectionViewLayout()->collectionViewContentSize().height;
    return expanded_ ? content : std::min(content, kCollapsedHeight);
}

void QVTagCloudCollectionTableViewCell::onShowMoreButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (auto receiver = delegate_.lock())
        receiver->tagCloudCollectionTableViewCellDidRequestShowMore(
            std::static_pointer_cast<QVTagCloudCollectionTableViewCell>(sharedView()));
}

void QVTagCloudCollectionTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // Cells are laid out again as they are reused and resized, and without this the frame changes
    // could be animated along with the table.
    platform::View::performWithoutAnimation([this] {
        const auto bounds = contentView()->bounds();
        // The chips are laid out at the row's width before they are measured against it.
        collectionView_->setFrame(bounds);
        collectionView_->layoutIfNeeded();
        const bool fits =
            collectionView_->collectionViewLayout()->collectionViewContentSize().height <=
            bounds.size.height;
        showMoreButton->setHidden(fits);
        // With chips 300 high in a row of 184, the collection is cut to 184 - 44 = 140 and the
        // button is centred at 184 - 22 = 162. The max keeps the height from going negative in a
        // row lower than the button area.
        collectionView_->setFrame(
            fits ? bounds
                 : platform::Rect{0, 0, bounds.size.width,
                                  std::max(0.0, bounds.size.height - kButtonAreaHeight)});
        showMoreButton->sizeToFit();
        // Half the width plus the margin puts the button's left edge at 16 whatever the title's
        // length, which is why sizeToFit comes first.
        Frame::setCenterX(*showMoreButton, Frame::width(*showMoreButton) / 2 + kButtonLeft);
        Frame::setCenterY(*showMoreButton, bounds.size.height - kButtonAreaHeight / 2);
    });
}
