/*
 * Swaps the picture of an image view, cross-fading by default only into an empty view, and then
 * reports the change with its duration, so that the delegate can time its own changes to match.
 */
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageViewDelegate.h"
#include "Platform/UI/AnimationOptions.h"

void QVFadeImageView::setImage(std::optional<platform::Image> image) {
    // The parameter hides the getter of the same name, hence this->; the old picture has to be
    // looked at before the new one replaces it.
    const bool animated = !this->image();
    setImageAnimated(std::move(image), animated);
}

void QVFadeImageView::setImageAnimated(std::optional<platform::Image> image, bool animated) {
    double duration = 0;
    if (animated) {
        duration = kFadeDuration;
        platform::View::transitionWithView(
            sharedView(), duration, platform::AnimationOptions::TransitionCrossDissolve,
            [this, &image] { platform::ImageView::setImage(std::move(image)); });
    } else {
        platform::ImageView::setImage(std::move(image));
    }
    if (auto observer = delegate.lock())
        observer->fadeImageViewDidChangeImageWithDuration(*this, duration);
}
