/*
 * Styles the logout row once, at construction: scarlet text at size 16 and no separator line.
 * Unlike the base account row, it passes the requested style on.
 */
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountLogoutTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVAccountLogoutTableViewCell::QVAccountLogoutTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setFont(platform::Font::systemFontOfSize(16));
    textLabel()->setTextColor(ApplicationColors::qv_scarletColor());
    setSeparatorHidden(true);
}
