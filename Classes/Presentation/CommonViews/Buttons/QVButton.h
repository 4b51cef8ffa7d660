#pragma once

#include "Platform/UI/Button.h"

#include <memory>
#include <optional>

class KVBLoaderView;

// The standard action button: white with a thin grey border and slightly rounded corners, darker
// while pressed or selected, grey while disabled, and a loader ring in place of its title while an
// action runs. While the loader shows, taps are ignored, so an action cannot start twice.
// Create with create().
class QVButton : public platform::Button {
public:
    static constexpr double kLoaderSize = 24;
    static constexpr double kMinimumHeight = 44;
    static constexpr double kImageInset = 16;

    static std::shared_ptr<QVButton> create(const platform::Rect& frame = {});

    const std::optional<platform::Color>& defaultBackgroundColor() const {
        return defaultBackgroundColor_;
    }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void startLoading();
    void stopLoading();
    bool isLoading() const { return loading_; }

    void setBackgroundColor(std::optional<platform::Color> color) override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    void beginTracking(platform::Point point) override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void sizeToFit() override;
    void layoutSubviews() override;

protected:
    QVButton();

private:
    void setup();
    void showStateBackground(bool pressed);

    std::optional<platform::Color> defaultBackgroundColor_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    bool loading_ = false;
};
