#pragma once

#include "Platform/UI/View.h"

#include <memory>

class KVBLoaderView;
class KVBProgressView;

// The pull-to-refresh control's view: a progress ring over the (hidden) loader, both in a box 28
// points tall, 16 points below the top; it clips, so the ring shows from its top edge down as the
// pull passes 16 points. Laying it out starts the loader when it is not spinning.
class KVBPullToRefreshView : public platform::View {
public:
    KVBPullToRefreshView();
    explicit KVBPullToRefreshView(const platform::Rect& frame);

    const std::shared_ptr<KVBProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<KVBProgressView> progressView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
};
