#pragma once

// Whatever scrolling content a content page shows (a two-page view, a web container): the page
// insets it at the top and at the bottom. A plain scroll view answers the same two calls through
// its Frame category.
class QVScrollView {
public:
    virtual ~QVScrollView() = default;

    virtual void setContentInsetTop(double contentInsetTop) = 0;
    virtual void setContentInsetBottom(double contentInsetBottom) = 0;
};
