/*
 * Answers where a scroll view's finger is and how it moves: translation and velocity come straight
 * from stored values, while the location is converted from root coordinates on each call.
 */
#include "Platform/UI/ScrollViewPan.h"

#include "Platform/UI/View.h"

namespace platform {

Point ScrollViewPan::translationInView(const View*) const {
    return translation_;
}

void ScrollViewPan::setTranslationInView(Point translation, const View*) {
    translation_ = translation;
}

Point ScrollViewPan::velocityInView(const View*) const {
    return velocity_;
}

Point ScrollViewPan::locationInView(const View& view) const {
    return view.convertPointFromView(rootLocation_, nullptr);
}

} // namespace platform
