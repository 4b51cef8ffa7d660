#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <memory>
#include <vector>

class QVFeedImageView;

// A row of circular photos, one feed image view per URL, left to right.
class QVPhotosListView final : public platform::View {
public:
    const std::vector<std::shared_ptr<QVFeedImageView>>& photoViews() const { return photoViews_; }
    const std::vector<platform::URL>& photoURLs() const { return photoURLs_; }
    // Replaces every photo view, also for the same URLs.
    void setPhotoURLs(std::vector<platform::URL> urls);
    const platform::EdgeInsets& contentInsets() const { return contentInsets_; }
    void setContentInsets(const platform::EdgeInsets& insets);
    double interitemSpacing() const { return interitemSpacing_; }
    void setInteritemSpacing(double spacing);

    // The given height, and the width the photos need at that height.
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<QVFeedImageView>> photoViews_;
    std::vector<platform::URL> photoURLs_;
    platform::EdgeInsets contentInsets_;
    double interitemSpacing_ = 0;
};
