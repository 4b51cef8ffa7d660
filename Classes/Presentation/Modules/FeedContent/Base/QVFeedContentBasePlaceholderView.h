#pragma once

#include "Platform/UI/View.h"

#include <memory>

class QVLoaderView;

// The base of the views that stand for a content page before its content shows: a loader that
// turns only while the view is in a hierarchy and not hidden.
class QVFeedContentBasePlaceholderView : public platform::View {
public:
    explicit QVFeedContentBasePlaceholderView(const platform::Rect& frame = {});

    const std::shared_ptr<QVLoaderView>& loaderView() const { return loaderView_; }
    bool shouldShowLoader() const { return shouldShowLoader_; }
    // Hides or shows the loader; it keeps turning or resting as it was.
    void setShouldShowLoader(bool shouldShowLoader);

    void startAnimating();
    void stopAnimating();

    void setHidden(bool hidden) override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    std::shared_ptr<QVLoaderView> loaderView_;
    bool shouldShowLoader_ = true;
};
