/*
 * Fills a shared profile cell with one ranked member's data. The base class configures the cell
 * first, then this row overwrites the texts, the firm link and the pictures from its member
 * object.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCell.h"
#include "Platform/UI/Label.h"

void QVRankingListBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVProfileTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVProfileTableViewCell>(cell);
    // With another cell class or no member, the cell stays as the base class configured it.
    if (!row || !object) return;
    // Missing values become empty text instead of being skipped, because a reused cell could still
    // show the previous member's.
    row->nameLabel()->setText(object->name.value_or(""));
    row->jobTitleLabel()->setText(object->professionalHeadline.value_or(""));
    row->firmButton()->titleLabel()->setText(object->firmName.value_or(""));
    // A firm the member typed in has no page: its name is no link.
    row->firmButton()->setEnabled(!object->firmUniqueID.value_or("").empty());
    row->setShouldShowFirmInfo(true);
    row->avatarImageView()->setImageWithURL(object->avatarURL.optional(),
                                            platform::Image::imageNamed("imgProfilePlaceholder"));
    // Unlike the avatar, the logo is given no placeholder image.
    row->firmLogoImageView()->setImageWithURL(object->firmLogoURL.optional());
}
