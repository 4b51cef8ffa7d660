#pragma once

#include "Platform/UI/View.h"

#include <memory>

class KVBLoaderView;

// The infinite-scroll control's view: the loader inset by 16 points on every side.
class KVBInfiniteScrollControlView : public platform::View {
public:
    KVBInfiniteScrollControlView();
    explicit KVBInfiniteScrollControlView(const platform::Rect& frame);

    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<KVBLoaderView> loaderView_;
};
