#pragma once

#include "Platform/UI/View.h"

#include <memory>

// The online mark of an avatar stack: an 8-point dot in a ring of the view's own background, which
// the stack sets to its mask colour. Main thread only.
class QVChatOnlineStatusView final : public platform::View {
public:
    static constexpr double kSide = 16;
    static constexpr double kDotSide = 8;

    QVChatOnlineStatusView();

    bool isOnline() const { return online_; }
    void setOnline(bool online);
    const std::shared_ptr<platform::View>& dotView() const { return dotView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> dotView_;
    bool online_ = false;
};
