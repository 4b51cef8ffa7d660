/*
 * Shows a term in a tint that changes while the row is highlighted or selected. The base class
 * turns the selection style off, so the text colour is this cell's own response to a touch.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesItemTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVSearchLastSearchesItemTableViewCell::QVSearchLastSearchesItemTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVSearchLastSearchesBaseTableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setFont(platform::Font::systemFontOfSize(18));
    // Sets the resting colour, so the text is tinted before any state change.
    updateTextColor();
}

void QVSearchLastSearchesItemTableViewCell::setHighlightedAnimated(bool highlighted,
                                                                   bool animated) {
    // The base call has to come first, since updateTextColor() reads the state back from the cell.
    QVSearchLastSearchesBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    updateTextColor();
}

void QVSearchLastSearchesItemTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVSearchLastSearchesBaseTableViewCell::setSelectedAnimated(selected, animated);
    updateTextColor();
}

void QVSearchLastSearchesItemTableViewCell::updateTextColor() {
    const auto tint = ApplicationColors::qv_darkSkyBlueColor();
    // Either state is enough, so a row that stays selected after the highlight ends keeps the
    // adjusted colour.
    textLabel()->setTextColor(isHighlighted() || isSelected()
                                  ? Components::colorByAdjustingComponentsBy(tint, -0.1)
                                  : tint);
}
