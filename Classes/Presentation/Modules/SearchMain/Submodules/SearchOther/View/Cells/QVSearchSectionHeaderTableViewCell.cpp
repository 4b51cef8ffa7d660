/*
 * Draws a block's title as an arrow button inside a white table cell. The button is only for show:
 * touches belong to the row, and the cell copies its highlighted and selected state into the
 * button's tint. Each state change goes to the base first and then through updateTint, which reads
 * the state back.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVSearchSectionHeaderTableViewCell::QVSearchSectionHeaderTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)), arrowButton(QVArrowButton::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // With interaction on, the button would take touches itself and the row's select handler would
    // miss them.
    arrowButton->setUserInteractionEnabled(false);
    arrowButton->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    updateTint();
    contentView()->addSubview(arrowButton);
}

void QVSearchSectionHeaderTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // The button needs its final size before it is centred. In a 44-point content view, a 20-point
    // button ends up with its top at 12.
    arrowButton->sizeToFit();
    Frame::setLeft(*arrowButton, 16);
    Frame::setCenterY(*arrowButton, Frame::height(*contentView()) / 2);
}

void QVSearchSectionHeaderTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    QVBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    updateTint();
}

void QVSearchSectionHeaderTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    updateTint();
}

void QVSearchSectionHeaderTableViewCell::updateTint() {
    const auto tint = ApplicationColors::qv_darkSkyBlueColor();
    // Either state is enough for the darker tint, so a row that loses its highlight while still
    // selected stays dark.
    arrowButton->setTintColor(isHighlighted() || isSelected()
                                  ? Components::colorByAdjustingComponentsBy(tint, -0.1)
                                  : tint);
}
