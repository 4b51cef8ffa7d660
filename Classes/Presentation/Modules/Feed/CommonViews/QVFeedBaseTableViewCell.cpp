/*
 * Chooses the row's background after the base class has handled the state change, so the colour
 * set here is the last one.
 */
#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"

void QVFeedBaseTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    QVBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    // Uses the new highlight value together with the current selection: when highlight ends on a
    // selected row, false || true keeps the grey.
    contentView()->setBackgroundColor(highlighted || isSelected()
                                          ? ApplicationColors::qv_whiteTwoColor()
                                          : platform::Color::whiteColor());
}

void QVFeedBaseTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    setBackgroundColor(isHighlighted() || selected ? ApplicationColors::qv_whiteTwoColor()
                                                   : platform::Color::whiteColor());
}
