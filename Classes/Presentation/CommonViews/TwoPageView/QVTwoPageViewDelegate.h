#pragma once

class QVTwoPageView;

// Told when a page of a two-page view is about to come into view and when the view came to rest
// on it.
class QVTwoPageViewDelegate {
public:
    virtual ~QVTwoPageViewDelegate() = default;

    virtual void twoPageViewTopViewWillAppear([[maybe_unused]] QVTwoPageView& twoPageView) {}
    virtual void twoPageViewTopViewDidAppear([[maybe_unused]] QVTwoPageView& twoPageView) {}
    virtual void twoPageViewBottomViewWillAppear([[maybe_unused]] QVTwoPageView& twoPageView) {}
    virtual void twoPageViewBottomViewDidAppear([[maybe_unused]] QVTwoPageView& twoPageView) {}
};
