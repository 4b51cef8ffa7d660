#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/View.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Label;
}

class QVFeedImageView;

// The avatar of a chat: up to four round photos in a square, the fourth counting the rest when
// there are more, and an online mark at the bottom right. No photo without a URL. Main thread
// only.
class QVChatProfilesView final : public platform::View {
public:
    static constexpr size_t kMaximumPhotoCells = 4;

    QVChatProfilesView();

    const std::vector<platform::URL>& imageURLs() const { return imageURLs_; }
    void setImageURLs(std::vector<platform::URL> imageURLs);
    // Pictures at hand instead of URLs (a placeholder avatar); setting either clears the other.
    const std::vector<platform::Image>& images() const { return images_; }
    void setImages(std::vector<platform::Image> images);
    const platform::Color& maskColor() const { return maskColor_; }
    void setMaskColor(const platform::Color& color);
    const std::shared_ptr<platform::View>& onlineStatusView() const { return onlineStatusView_; }
    const std::vector<std::shared_ptr<QVFeedImageView>>& photoViews() const { return photoViews_; }
    // The fourth cell when there are more photos than cells; empty otherwise.
    const std::shared_ptr<platform::Label>& remainingCountLabel() const {
        return remainingCountLabel_;
    }

    void layoutSubviews() override;

private:
    void rebuildPhotoCells(size_t count, const std::function<void(QVFeedImageView&, size_t)>& fill);

    std::vector<platform::URL> imageURLs_;
    std::vector<platform::Image> images_;
    platform::Color maskColor_ = platform::Color::whiteColor();
    std::vector<std::shared_ptr<QVFeedImageView>> photoViews_;
    std::shared_ptr<platform::Label> remainingCountLabel_;
    std::shared_ptr<platform::View> onlineStatusView_;
};
