#pragma once

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageViewDelegate.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageCacheType.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QVFadeImageView;
class QVFeedImageViewDelegate;

// The view of every remote picture: a centred placeholder icon on a grey ground until the picture
// is there, then the picture fades in and the icon out; a picture replacing another shows at
// once. Loads go through the platform's image loader, one at a time per view; a load's answer
// lands only while the view still waits for that load, so a reused row never shows the picture
// of the item it showed before. Takes no touches. Create with create(). Main thread only.
class QVFeedImageView final : public platform::View, public QVFadeImageViewDelegate {
public:
    using Completion = std::function<void(
        std::optional<platform::Image> image, std::optional<QVError> error,
        platform::ImageCacheType cacheType, const std::optional<platform::URL>& url)>;

    static std::shared_ptr<QVFeedImageView> create(const platform::Rect& frame = {});

    const std::shared_ptr<QVFadeImageView>& placeHolderIconImageView() const {
        return placeHolderIconImageView_;
    }
    const std::shared_ptr<QVFadeImageView>& imageView() const { return imageView_; }
    std::weak_ptr<QVFeedImageViewDelegate> delegate;

    const std::optional<platform::Image>& image() const;
    void setImage(std::optional<platform::Image> image);
    void setImageAnimated(std::optional<platform::Image> image, bool animated);
    const std::optional<platform::Image>& placeholderImage() const;
    void setPlaceholderImage(std::optional<platform::Image> image);

    // Loading. options may carry the loader's delay-placeholder and avoid-automatic-setting
    // flags. The completion gets the picture or the error once the load has finished.
    void setImageWithURL(const std::optional<platform::URL>& url,
                         std::optional<platform::Image> placeholder = std::nullopt,
                         uint64_t options = 0, Completion completed = {});
    // The full load with the picture the disk cache holds for the URL as placeholder, if any.
    void setImageWithPreviousCachedImageWithURL(const std::optional<platform::URL>& url,
                                                std::optional<platform::Image> placeholder,
                                                uint64_t options, Completion completed = {});
    // The URL of the latest load call.
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    // Stops the running load; the picture and the icon stay.
    void cancelCurrentImageLoad();

    void layoutSubviews() override;
    void fadeImageViewDidChangeImageWithDuration(QVFadeImageView& fadeImageView,
                                                 double duration) override;

private:
    void loadDidFinish(uint64_t token, std::optional<platform::Image> image,
                       std::optional<QVError> error, platform::ImageCacheType cacheType,
                       bool finished, const std::optional<platform::URL>& url, uint64_t options,
                       const Completion& completed);

    std::shared_ptr<QVFadeImageView> imageView_;
    std::shared_ptr<QVFadeImageView> placeHolderIconImageView_;
    std::optional<platform::URL> imageURL_;
    // Counts the load calls; an answer carries the count of its call.
    uint64_t loadToken_ = 0;
};
