/*
 * Builds and lays out the bar shown with a picker, and forwards its button's taps to a weakly held
 * delegate. create must be used because it makes the label and the button that the title accessors
 * and layoutSubviews use without null checks. The delegate is looked up at the time of the tap, so
 * it may be set or replaced after creation.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryViewDelegate.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

std::shared_ptr<QVPickerAccessoryView> QVPickerAccessoryView::create(const platform::Rect& frame) {
    auto bar = std::make_shared<QVPickerAccessoryView>();
    bar->setFrame(frame);
    bar->setBackgroundColor(platform::Color::whiteColor());
    bar->titleLabel_ = std::make_shared<platform::Label>();
    bar->titleLabel_->setFont(platform::Font::systemFontOfSize(14));
    bar->addSubview(bar->titleLabel_);
    bar->button_ = QVArrowButton::create();
    bar->button_->titleLabel()->setText(QVLocalizedString("DONE"));
    bar->button_->arrowImageView()->setImage(platform::Image::imageNamed("iconDoneSmallBlue"));
    // The target is passed as a shared pointer to the bar, which is why this happens in create and
    // not in a constructor.
    bar->button_->addTarget(bar,
                            "onActionButtonPressed:", &QVPickerAccessoryView::onActionButtonPressed,
                            platform::ControlEvents::TouchUpInside);
    bar->addSubview(bar->button_);
    return bar;
}

std::string QVPickerAccessoryView::title() const {
    return titleLabel_->text();
}

void QVPickerAccessoryView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
}

void QVPickerAccessoryView::layoutSubviews() {
    platform::View::layoutSubviews();
    auto bounds = this->bounds();
    // The button is measured first, since the title gets whatever width it leaves.
    button_->sizeToFit();
    auto size = button_->frame().size;
    double buttonLeft = bounds.size.width - size.width - kMargin;
    button_->setFrame(
        {buttonLeft, (bounds.size.height - size.height) / 2, size.width, size.height});
    // In a bar 320 wide and 44 high, a 60 by 20 button lands at x = 320 - 60 - 16 = 244 and y =
    // 12. The title then runs from 16 for 244 - 32 = 212 points, ending at 228, 16 short of the
    // button.
    titleLabel_->setFrame({kMargin, 0, buttonLeft - 2 * kMargin, bounds.size.height});
}

void QVPickerAccessoryView::onActionButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Without a living delegate the tap has no effect.
    if (auto listener = delegate.lock()) listener->pickerAccessoryViewDidRequestAction(*this);
}
