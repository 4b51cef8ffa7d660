#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageCacheType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ImageCache;
class ImageLoaderOperation;
class ImageView;
class View;

// The image loader's own errors.
inline constexpr const char* kImageLoaderErrorDomain = "com.quovana.imageloader";
inline constexpr int64_t kImageLoaderErrorNilURL = -1;
inline constexpr int64_t kImageLoaderErrorBadImageData = -2;

// Loads remote pictures over the HTTP layer, http and https only: from memory (at once, within
// the call), else from the disk cache or the network on the loader's own queue; downloads decode
// side by side on a concurrent queue; completions run on the main queue. Loads of one URL at a time
// share one download. Keys are the SHA-256 of the URL's absolute string. A view's running load is
// kept per view and key, so a new load cancels the earlier one and a late answer never lands in a
// reused view. Every finished download is told to ImageLoaderTimingObservers. Called on the main
// thread.
class ImageLoader {
public:
    using Completion =
        std::function<void(std::optional<Image> image, std::optional<QVError> error,
                           ImageCacheType cacheType, bool finished, const std::optional<URL>& url)>;

    // Flags of the options word that the views read themselves; the loader passes the word on.
    static constexpr uint64_t kDelayPlaceholder = 512;
    static constexpr uint64_t kAvoidAutoSetImage = 2048;
    static constexpr double kTimeoutInterval = 15;
    // The registry key of an image view's own load.
    static constexpr const char* kImageViewLoadKey = "ImageViewImageLoad";

    static ImageLoader& shared();

    explicit ImageLoader(std::shared_ptr<ImageCache> cache);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    const std::shared_ptr<ImageCache>& imageCache() const;
    // Pictures on their way: downloads whose completions have not run yet.
    size_t downloadsUnderWay() const;
    std::string cacheKeyForURL(const URL& url) const;

    // The completion runs once, on the main queue, unless the operation is cancelled first; a
    // URL that is not http or https fails with kURLErrorUnsupportedURL without any request.
    std::shared_ptr<ImageLoaderOperation> downloadImageWithURL(const URL& url, uint64_t options,
                                                               Completion completion);

    // The running load of a view, by key; setting one cancels the one it replaces.
    void setOperationForView(const std::shared_ptr<View>& view, const std::string& key,
                             std::shared_ptr<ImageLoaderOperation> operation);
    void cancelOperationForView(const std::shared_ptr<View>& view, const std::string& key);

    // Loads into an image view: cancels its running load, shows the placeholder at once, then the
    // picture when it arrives. An empty URL ends there, with kImageLoaderErrorNilURL to the
    // completion. The view is held weakly.
    void setImageWithURL(const std::shared_ptr<ImageView>& imageView, const std::optional<URL>& url,
                         std::optional<Image> placeholder = std::nullopt,
                         Completion completion = {});
    void cancelCurrentImageLoad(const std::shared_ptr<ImageView>& imageView);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
