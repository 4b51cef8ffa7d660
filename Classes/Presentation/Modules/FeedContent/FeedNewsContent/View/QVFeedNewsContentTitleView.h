/*
 * Declares the two-title view: callers set the label texts directly, then size the view, and
 * switch titles through the two show methods.
 */
#pragma once

#include "Platform/UI/View.h"

#include <memory>

namespace platform {
class Label;
}

// The news page's title: "NEWS" over the preview slides up to the source's name over the article.
class QVFeedNewsContentTitleView final : public platform::View {
public:
    static constexpr double kSlideDuration = 0.3;

    QVFeedNewsContentTitleView();

    const std::shared_ptr<platform::Label>& topLabel() const { return topLabel_; }
    const std::shared_ptr<platform::Label>& bottomLabel() const { return bottomLabel_; }
    bool topLabelHidden() const { return topLabelHidden_; }

    void showTopLabelAnimated(bool animated);
    void showBottomLabelAnimated(bool animated);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    void slide(bool topHidden, bool animated);

    std::shared_ptr<platform::Label> topLabel_;
    std::shared_ptr<platform::Label> bottomLabel_;
    // Starts false, so the top title shows first; it changes only in slide, and the labels'
    // vertical positions follow from it.
    bool topLabelHidden_ = false;
};
