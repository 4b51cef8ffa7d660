/*
 * A button that stacks its image and title in a container and swaps them for a loader while work
 * is running. Taps arrive through its own gesture recognizer, and loading_ decides in tapped
 * whether they reach the action handler. The button does not start or stop loading itself: the
 * owner calls startLoading and stopLoading.
 */
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"

QVSwipeButton::QVSwipeButton() : platform::Button(platform::Button::Type::Custom) {}

// Setup is a second step because it needs sharedView(), which takes a shared pointer that owns the
// button, and none exists yet inside the constructor.
std::shared_ptr<QVSwipeButton> QVSwipeButton::create() {
    auto button = std::shared_ptr<QVSwipeButton>(new QVSwipeButton());
    button->setup();
    return button;
}

QVSwipeButton::~QVSwipeButton() {
    if (tapRecognizer_) removeGestureRecognizer(tapRecognizer_);
}

void QVSwipeButton::setup() {
    containerView_ = std::make_shared<platform::View>();
    // Keeps the container out of hit testing, so a touch on the image or title lands on the
    // button.
    containerView_->setUserInteractionEnabled(false);
    addSubview(containerView_);
    containerView_->addSubview(imageView());
    containerView_->addSubview(titleLabel());
    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, kLoaderSize, kLoaderSize});
    loaderView_->setHidden(true);
    addSubview(loaderView_);
    tapRecognizer_ = std::make_shared<platform::TapGestureRecognizer>();
    auto self = std::static_pointer_cast<QVSwipeButton>(sharedView());
    tapRecognizer_->addTarget(self, "tapped:", &QVSwipeButton::tapped);
    addGestureRecognizer(tapRecognizer_);
}

void QVSwipeButton::layoutSubviews() {
    platform::Button::layoutSubviews();
    // Comes first, as the container's size limits the image and the title below.
    Frame::setMargins(*containerView_, {0, kSideMargin, 0, kSideMargin});
    const platform::Size available = Frame::size(*containerView_);
    Frame::sizeToFitSize(*imageView(), available);
    Frame::setTop(*imageView(), 0);
    Frame::centerHorizontaly(*imageView());
    Frame::sizeToFitSize(*titleLabel(), available);
    Frame::connectTopToViewBottomWithOffset(*titleLabel(), *imageView(), kTitleGap);
    Frame::centerHorizontaly(*titleLabel());
    // The container shrinks to its content before it is centred. An image 20 high, the gap of 2
    // and a title 14 high make 36, which starts at y 18 in a button 72 high.
    Frame::setHeight(*containerView_, Frame::bottom(*titleLabel()));
    Frame::centerVerticaly(*containerView_);
    loaderView_->setCenter({Frame::width(*this) / 2, Frame::height(*this) / 2});
}

void QVSwipeButton::startLoading() {
    loading_ = true;
    loaderView_->fillColor = titleLabel()->textColor();
    // Hidden through alpha, so both keep their place in the layout.
    titleLabel()->setAlpha(0);
    imageView()->setAlpha(0);
    loaderView_->setHidden(false);
    loaderView_->startAnimating();
}

void QVSwipeButton::stopLoading() {
    loading_ = false;
    titleLabel()->setAlpha(1);
    imageView()->setAlpha(1);
    loaderView_->setHidden(true);
    loaderView_->stopAnimating();
}

void QVSwipeButton::tapped(const std::shared_ptr<platform::GestureRecognizer>&) {
    if (loading_) return;
    if (actionHandler_) actionHandler_();
}
