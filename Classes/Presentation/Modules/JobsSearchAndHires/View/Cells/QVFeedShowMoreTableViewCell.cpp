/*
 * Shows a single label in a container and measures itself from it. The constructor builds the
 * views, setCount fills in the text, and layoutSubviews fits the container to the label, which is
 * where cellHeight gets its answer. The text colour follows the pressed state, so both state
 * setters end in updateLabelColor.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVFeedShowMoreTableViewCell::QVFeedShowMoreTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      loadMoreLabel(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    setSeparatorHidden(true);
    contentView()->addSubview(containerView);
    loadMoreLabel->setFont(platform::Font::systemFontOfSize(12, platform::FontWeight::Semibold));
    loadMoreLabel->setNumberOfLines(1);
    containerView->addSubview(loadMoreLabel);
    // The first colour comes from the same method as later changes, so a new cell and one released
    // after a press look the same.
    updateLabelColor();
}

void QVFeedShowMoreTableViewCell::setCount(uint64_t count) {
    count_ = count;
    loadMoreLabel->setText(platform::stringWithFormat(QVLocalizedString("SHOW %i MORE"), count));
}

// The container's bottom already includes the top margin, so only the bottom one is added: a label
// 15 high below a margin of 24 gives 24 + 15 + 0 = 39.
double QVFeedShowMoreTableViewCell::cellHeight() const {
    return Frame::bottom(*containerView) + containerViewMargins().bottom;
}

void QVFeedShowMoreTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // The margins come first because the label is fitted to the container's width, which they set.
    Frame::setMargins(*containerView, containerViewMargins());
    Frame::sizeToFitWithFixedWidth(*loadMoreLabel, Frame::width(*containerView));
    Frame::setOrigin(*loadMoreLabel, {0, 0});
    // The label sits at the container's origin, so its bottom is the whole content height. Without
    // this step cellHeight would not follow the text.
    Frame::setHeight(*containerView, Frame::bottom(*loadMoreLabel));
}

void QVFeedShowMoreTableViewCell::setHighlightedAnimated(bool highlighted, bool animated) {
    // The base class goes first so that isHighlighted() already gives the new state when the
    // colour is chosen.
    QVBaseTableViewCell::setHighlightedAnimated(highlighted, animated);
    updateLabelColor();
}

void QVFeedShowMoreTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    updateLabelColor();
}

void QVFeedShowMoreTableViewCell::updateLabelColor() {
    const platform::Color link = ApplicationColors::qv_darkSkyBlueColor();
    // Both flags count: a row whose highlight ends while it is still selected stays dark.
    loadMoreLabel->setTextColor(isHighlighted() || isSelected()
                                    ? Components::colorByAdjustingComponentsBy(link, -0.1)
                                    : link);
}
