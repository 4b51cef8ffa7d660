#pragma once

#include <functional>

namespace platform {

// One load of a picture, as the image loader hands it out. Once cancelled its completion never
// runs (views rely on it: a late answer must not land in a reused view).
class ImageLoaderOperation {
public:
    // Main thread.
    void cancel();
    bool isCancelled() const { return cancelled_; }

private:
    friend class ImageLoader;

    bool cancelled_ = false;
    // Tells the loader, so a download nobody waits for any more stops.
    std::function<void()> onCancel_;
};

} // namespace platform
