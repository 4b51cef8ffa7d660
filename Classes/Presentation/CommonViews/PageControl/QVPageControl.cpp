/*
 * Sets both dot tints once, at construction, from one colour; the other pages' dots get it at 0.3
 * alpha.
 */
#include "Classes/Presentation/CommonViews/PageControl/QVPageControl.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"

QVPageControl::QVPageControl(const platform::Rect& frame) : platform::PageControl(frame) {
    setPageIndicatorTintColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.3));
    setCurrentPageIndicatorTintColor(ApplicationColors::qv_darkSkyBlueColor());
}
