/*
 * Restyles the ordinary type row for the opened node, changing the title colour and the image and
 * leaving the title text and indent to the base class.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeRootTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeTableViewCell.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

void QVInvestorTypeRootTableViewCellItem::configureTypeCell(QVInvestorTypeTableViewCell& cell) {
    // The base runs first because it sets a colour and an image of its own, which would overwrite
    // these.
    QVInvestorTypeBaseTableViewCellItem::configureTypeCell(cell);
    cell.titleLabel()->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    const bool node = investorType && investorType->children && !investorType->children->empty();
    // A type without children gets no image, which also clears one left by reuse.
    cell.arrowImageView()->setImage(node ? platform::Image::imageNamed("iconArrowTopBlue")
                                         : std::nullopt);
}
