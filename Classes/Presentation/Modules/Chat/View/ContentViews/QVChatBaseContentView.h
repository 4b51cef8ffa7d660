#pragma once

#include "Platform/UI/TouchResponder.h"
#include "Platform/UI/View.h"

#include <memory>

class QVChatBaseContentViewDelegate;
class QVLoaderView;

// The white, shadowed card that shows a content object in a message row or on the input bar: grey
// while a finger is down, a tap report to the delegate when the finger lifts, and a loading veil
// while the object is still being fetched. Subclasses answer sizeThatFits with the proposed width
// and a height of their own. Main thread only.
class QVChatBaseContentView : public platform::View, public platform::TouchResponder {
public:
    explicit QVChatBaseContentView(const platform::Rect& frame = {});

    bool highlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    std::weak_ptr<QVChatBaseContentViewDelegate> delegate;
    const std::shared_ptr<QVLoaderView>& loaderView() const { return loaderView_; }

    // A second call keeps the one veil.
    void showLoading();
    void hideLoading();

    void layoutSubviews() override;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

private:
    bool highlighted_ = false;
    std::shared_ptr<QVLoaderView> loaderView_;
};
