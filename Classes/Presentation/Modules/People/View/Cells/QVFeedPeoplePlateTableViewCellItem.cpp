/*
 * Sets the default title and colour in the constructor, so a value assigned afterwards replaces
 * them.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVFeedPeoplePlateTableViewCellItem.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/Foundation/LocalizedString.h"

QVFeedPeoplePlateTableViewCellItem::QVFeedPeoplePlateTableViewCellItem() {
    title = QVLocalizedString("Recommended People");
    color = ApplicationColors::qv_darkSkyBlueColor();
}
