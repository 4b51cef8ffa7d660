/*
 * Builds a navigation title out of a single drop-down button and takes its own size from that
 * button. The constructor styles the button, the two sizing methods ask it for its measure, and
 * layoutSubviews centres it in whatever bounds the view is given.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVBookmarksTitleView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIColor+Components.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVDropDownButton.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVBookmarksTitleView::QVBookmarksTitleView(const platform::Rect& frame)
    : platform::View(frame), dropDownButton(std::make_shared<QVDropDownButton>()) {
    // Without this, setSelected would turn the arrow half a circle.
    dropDownButton->imageAnimationEnabled = false;
    dropDownButton->setImage(platform::Image::imageNamed("iconNavBookmarkDrop"),
                             platform::ControlState::Normal);
    const platform::Color blue = ApplicationColors::qv_darkSkyBlueColor();
    dropDownButton->setTitleColor(blue, platform::ControlState::Normal);
    // The pressed colour is derived from the normal one, so a new base colour changes both.
    dropDownButton->setTitleColor(Components::colorByAdjustingComponentsBy(blue, -0.3),
                                  platform::ControlState::Highlighted);
    dropDownButton->titleLabel()->setFont(
        platform::Font::systemFontOfSize(16, platform::FontWeight::Semibold));
    addSubview(dropDownButton);
}

void QVBookmarksTitleView::sizeToFit() {
    dropDownButton->sizeToFit();
    Frame::setSize(*this, Frame::size(*dropDownButton));
}

platform::Size QVBookmarksTitleView::sizeThatFits(platform::Size size) const {
    return dropDownButton->sizeThatFits(size);
}

void QVBookmarksTitleView::layoutSubviews() {
    platform::View::layoutSubviews();
    // Sizing comes before centring, because the centred position depends on the button's current
    // width and height.
    dropDownButton->sizeToFit();
    Frame::centerHorizontaly(*dropDownButton);
    Frame::centerVerticaly(*dropDownButton);
}
