/*
 * Styles the title row once at construction, as its look doesn't depend on highlight or selection.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesTitleTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVSearchLastSearchesTitleTableViewCell::QVSearchLastSearchesTitleTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVSearchLastSearchesBaseTableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setFont(platform::Font::boldSystemFontOfSize(16));
    textLabel()->setTextColor(ApplicationColors::qv_grayishBrownColor());
    // Fades the label alone; the row's background is already clear from the base class.
    textLabel()->setAlpha(0.5);
}
