#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <memory>

class KVBLoaderView;

// A loading overlay: a white veil over what it covers with the loader ring turning in its
// centre. Owners add it, start and stop it, and show or hide it themselves: stopping leaves the
// veil in place.
class QVLoaderView final : public platform::View {
public:
    static constexpr platform::Size kDefaultCircleSize{24, 24};

    explicit QVLoaderView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& overlayView() const { return overlayView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double lineWidth);
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double duration);
    platform::Size circleSize() const { return circleSize_; }
    void setCircleSize(platform::Size size);
    const platform::Color& overlayColor() const { return overlayColor_; }
    void setOverlayColor(const platform::Color& color);
    const platform::Color& circleColor() const { return circleColor_; }
    void setCircleColor(const platform::Color& color);
    const platform::Color& fillColor() const { return fillColor_; }
    void setFillColor(const platform::Color& color);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> overlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    double lineWidth_ = 1;
    double animationDuration_ = 1;
    platform::Size circleSize_ = kDefaultCircleSize;
    platform::Color overlayColor_;
    platform::Color circleColor_ = platform::Color::clearColor();
    platform::Color fillColor_;
};
