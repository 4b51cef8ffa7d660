/*
 * Keeps the spinning state of an activity indicator and ties its visibility to it, with a fixed
 * size per style.
 */
#include "Platform/UI/ActivityIndicatorView.h"

namespace platform {

ActivityIndicatorView::ActivityIndicatorView(Style style) : style_(style) {
    const Size size = sizeThatFits({});
    setFrame({0, 0, size.width, size.height});
    // A new spinner is stopped and hides when stopped, so it starts out hidden.
    View::setHidden(true);
    setUserInteractionEnabled(false);
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // Applies at once to a stopped spinner; a spinning one stays visible until stopAnimating().
    if (!animating_) setHidden(hides);
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

Size ActivityIndicatorView::sizeThatFits(Size) const {
    return style_ == Style::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

std::string ActivityIndicatorView::describe() const {
    return View::describe() + (animating_ ? " animating" : " stopped");
}

} // namespace platform
