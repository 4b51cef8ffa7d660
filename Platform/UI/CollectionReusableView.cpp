/*
 * Copies frame, alpha and hidden from a layout's attributes onto the view, replacing the values it
 * had, and adds the reuse identifier to its description when there is one.
 */
#include "Platform/UI/CollectionReusableView.h"

namespace platform {

CollectionReusableView::CollectionReusableView() : CollectionReusableView(Rect{0, 0, 50, 50}) {}

CollectionReusableView::CollectionReusableView(const Rect& frame) : View(frame) {}

void CollectionReusableView::applyLayoutAttributes(
    const CollectionViewLayoutAttributes& attributes) {
    setFrame(attributes.frame);
    setAlpha(attributes.alpha);
    setHidden(attributes.hidden);
}

std::string CollectionReusableView::describe() const {
    std::string text = View::describe();
    if (!reuseIdentifier_.empty()) text += " reuse=" + reuseIdentifier_;
    return text;
}

} // namespace platform
