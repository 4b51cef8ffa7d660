/*
 * Stacks three subviews and stretches them with the bar. Creation goes through the factory because
 * layout dereferences all three children, which the default constructor leaves null.
 */
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"

#include "Platform/UI/VisualEffectView.h"

std::shared_ptr<QVFakeNavigationBarView> QVFakeNavigationBarView::create() {
    auto view = std::make_shared<QVFakeNavigationBarView>();
    view->backgroundView_ = std::make_shared<platform::View>();
    view->blurView_ =
        std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::ExtraLight);
    view->bottomLineView_ = std::make_shared<platform::View>();
    view->bottomLineView_->setBackgroundColor(platform::Color::fromRGB(178, 178, 178));
    // Later subviews lie on top, so the blur covers the colour and the line stays visible above
    // both.
    view->addSubview(view->backgroundView_);
    view->addSubview(view->blurView_);
    view->addSubview(view->bottomLineView_);
    return view;
}

void QVFakeNavigationBarView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    backgroundView_->setFrame(b);
    blurView_->setFrame(b);
    // In a bar 64 high the line sits at y = 63, just inside the bottom edge.
    bottomLineView_->setFrame({0, b.size.height - 1, b.size.width, 1});
}
