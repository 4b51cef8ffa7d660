/*
 * Serves pictures from memory, disk or network and shares one download among loads of the same
 * key. downloadImageWithURL answers a memory hit itself, otherwise it adds a waiter to the key's
 * download and, if that is new, has begin queue fetch. fetch tries the disk, then starts an HTTP
 * task whose answer goes to received for decoding and caching. Both paths end in finish, which
 * moves to the main queue, takes the download out of the map and runs the completions. Cancelling
 * can remove the entry at any point, so later steps check that their download is still the one in
 * the map.
 */
#include "Platform/UI/ImageLoader.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/URLError.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageLoaderOperation.h"
#include "Platform/UI/ImageLoaderTimingObservers.h"
#include "Platform/UI/ImageView.h"

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// One caller's share in a download; the operation's address identifies it when it is cancelled.
struct Waiter {
    std::shared_ptr<ImageLoaderOperation> operation;
    ImageLoader::Completion completion;
};

// One download (disk, then network) that every load of its key waits for.
struct Download {
    URL url;
    std::vector<Waiter> waiters;
    // Null until fetch turns to the network, so a download cancelled while queued or reading the
    // disk has no task to stop.
    std::shared_ptr<HTTPTask> task;
};

// The registry is keyed by the view's bare address, which a new view may get once the old one is
// gone; the weak pointer tells the two apart.
struct ViewOperations {
    std::weak_ptr<View> view;
    std::map<std::string, std::shared_ptr<ImageLoaderOperation>> operations;
};

QVError badImageData() {
    return {kImageLoaderErrorDomain,
            kImageLoaderErrorBadImageData,
            {{kQVLocalizedDescriptionKey, "The downloaded data is not an image"}}};
}

} // namespace

// Kept apart from the loader so that queued blocks and HTTP handlers can hold it weakly: once the
// loader is destroyed, they find it gone and do nothing.
struct ImageLoader::State : std::enable_shared_from_this<ImageLoader::State> {
    explicit State(std::shared_ptr<ImageCache> imageCache)
        : cache(std::move(imageCache)), queue(DispatchQueue::makeSerial("ImageLoader.queue")),
          decodeQueue(DispatchQueue::makeConcurrent("ImageLoader.decode")) {}

    void begin(const std::string& key, const std::shared_ptr<Download>& download);
    void fetch(const std::string& key, const std::shared_ptr<Download>& download);
    void received(const std::string& key, const std::shared_ptr<Download>& download,
                  const HTTPResponse& response, std::optional<QVError> error, QVDate start,
                  std::chrono::steady_clock::time_point steadyStart);
    void finish(const std::string& key, const std::shared_ptr<Download>& download,
                std::optional<Image> image, std::optional<QVError> error, ImageCacheType cacheType);
    void cancelled(const std::string& key, const ImageLoaderOperation* operation);
    bool isCurrent(const std::string& key, const std::shared_ptr<Download>& download);

    std::shared_ptr<ImageCache> cache;
    std::shared_ptr<DispatchQueue> queue;
    // Downloads are decoded side by side, so a picture slow to decode holds up no other.
    std::shared_ptr<DispatchQueue> decodeQueue;
    // Guards the downloads map and, inside each download, its waiters and task.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Download>> downloads;
    // Main thread only.
    std::map<const View*, ViewOperations> viewOperations;
};

// Compares the download itself, not just its key. If a load is cancelled and the same URL
// requested again, the key is present but belongs to the new download, and the old one must stop.
bool ImageLoader::State::isCurrent(const std::string& key,
                                   const std::shared_ptr<Download>& download) {
    std::lock_guard lock(mutex);
    auto it = downloads.find(key);
    return it != downloads.end() && it->second == download;
}

void ImageLoader::State::begin(const std::string& key, const std::shared_ptr<Download>& download) {
    std::weak_ptr<State> weak = weak_from_this();
    queue->async([weak, key, download] {
        if (auto self = weak.lock()) self->fetch(key, download);
    });
}

void ImageLoader::State::fetch(const std::string& key, const std::shared_ptr<Download>& download) {
    // The download may have lost its last waiter while this block sat in the queue.
    if (!isCurrent(key, download)) return;
    if (auto image = cache->imageFromDiskCacheForKey(key)) {
        finish(key, download, std::move(image), std::nullopt, ImageCacheType::Disk);
        return;
    }
    HTTPRequest request;
    request.url = download->url.absoluteString();
    request.headers["Accept"] = "image/*,*/*;q=0.8";
    request.timeoutInterval = kTimeoutInterval;
    request.maximumResponseSize = HTTPRequest::kMaximumImageResponseSize;
    const QVDate start = Clock::current()->now();
    const auto steadyStart = std::chrono::steady_clock::now();
    std::weak_ptr<State> weak = weak_from_this();
    auto task = std::make_shared<HTTPTask>(
        std::move(request),
        [weak, key, download, start, steadyStart](const HTTPResponse& response,
                                                  std::optional<QVError> error) {
            if (auto self = weak.lock())
                self->received(key, download, response, std::move(error), start, steadyStart);
        },
        decodeQueue);
    {
        // Checked again because the disk read took time. Checking and storing the task under one
        // lock leaves no gap: either cancelled() came first and the request is dropped here, or it
        // comes later and finds the task to cancel.
        std::lock_guard lock(mutex);
        auto it = downloads.find(key);
        if (it == downloads.end() || it->second != download) return;
        download->task = task;
    }
    HTTPClient::shared().start(task);
}

void ImageLoader::State::received(const std::string& key, const std::shared_ptr<Download>& download,
                                  const HTTPResponse& response, std::optional<QVError> error,
                                  QVDate start, std::chrono::steady_clock::time_point steadyStart) {
    // cancelled() takes the entry out of the map before it cancels the task, so no waiter is left
    // to tell.
    if (error && error->is(kURLErrorDomain, kURLErrorCancelled)) return;
    // A transport error is kept as it is; otherwise a status such as 404 becomes the error and its
    // body is never decoded as a picture.
    if (!error && (response.statusCode < 200 || response.statusCode > 299))
        error = URLError::forStatusCode(response.statusCode);
    std::optional<Image> image;
    if (!error) {
        image = Image::decode(response.body);
        if (image) {
            // Only bytes that decoded are cached, and this happens before finish removes the
            // download, so a load that comes just after can find the picture in memory. The disk
            // gets the body as received, not the pixels.
            cache->storeImageInMemory(*image, key);
            cache->storeDataOnDisk(response.body, key);
        } else {
            error = badImageData();
        }
    }
    ImageLoaderTiming timing;
    timing.url = download->url.absoluteString();
    timing.start = start;
    // Measured on the steady clock, so a change of the wall clock during the download does not
    // distort it. It includes the decoding and the cache calls above.
    timing.duration =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyStart).count();
    timing.bytesReceived = static_cast<int64_t>(response.body.size());
    timing.statusCode = response.statusCode;
    timing.image = image;
    ImageLoaderTimingObservers::shared().notify(timing);
    finish(key, download, std::move(image), std::move(error), ImageCacheType::None);
}

// The entry stays in the map until the main queue runs the block, so a load made in the meantime
// still joins and is answered with the others.
void ImageLoader::State::finish(const std::string& key, const std::shared_ptr<Download>& download,
                                std::optional<Image> image, std::optional<QVError> error,
                                ImageCacheType cacheType) {
    std::weak_ptr<State> weak = weak_from_this();
    DispatchQueue::main()->async(
        [weak, key, download, image = std::move(image), error = std::move(error), cacheType] {
            auto self = weak.lock();
            if (!self) return;
            std::vector<Waiter> waiters;
            {
                std::lock_guard lock(self->mutex);
                auto it = self->downloads.find(key);
                // Cancelled, or replaced by a newer download of the same key, since the block was
                // queued.
                if (it == self->downloads.end() || it->second != download) return;
                // Waiters are taken out under the lock but called after it is released: a
                // completion may start or cancel a load, which locks this same non-recursive
                // mutex.
                waiters = std::move(download->waiters);
                self->downloads.erase(it);
            }
            const std::optional<URL> url = download->url;
            for (const Waiter& waiter : waiters) {
                // Asked right before each call, because an earlier completion in this loop may
                // have cancelled a later waiter's operation.
                if (waiter.completion && !waiter.operation->isCancelled())
                    waiter.completion(image, error, cacheType, true, url);
            }
        });
}

// Removes one waiter and stops the download only when it was the last. With two views waiting for
// one URL, the first cancel leaves the request running and the second ends it.
void ImageLoader::State::cancelled(const std::string& key, const ImageLoaderOperation* operation) {
    std::shared_ptr<HTTPTask> task;
    {
        std::lock_guard lock(mutex);
        auto it = downloads.find(key);
        if (it == downloads.end()) return;
        auto& waiters = it->second->waiters;
        // An operation from an earlier, finished download of this key matches no waiter here. The
        // list then stays non-empty, as an entry is created together with its first waiter, and
        // the newer download goes on.
        std::erase_if(waiters, [&](const Waiter& w) { return w.operation.get() == operation; });
        if (!waiters.empty()) return;
        task = it->second->task;
        downloads.erase(it);
    }
    // Called outside the lock. Without a task yet, removing the entry is enough, since fetch
    // checks for it before starting a request.
    if (task) task->cancel();
}

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader(std::make_shared<ImageCache>());
    return loader;
}

ImageLoader::ImageLoader(std::shared_ptr<ImageCache> cache)
    : state_(std::make_shared<State>(std::move(cache))) {}

ImageLoader::~ImageLoader() = default;

const std::shared_ptr<ImageCache>& ImageLoader::imageCache() const {
    return state_->cache;
}

// Counts downloads, not callers: three loads waiting for one URL count as one.
size_t ImageLoader::downloadsUnderWay() const {
    std::lock_guard lock(state_->mutex);
    return state_->downloads.size();
}

std::string ImageLoader::cacheKeyForURL(const URL& url) const {
    return Digest::hexDigest(DigestAlgorithm::SHA256, url.absoluteString());
}

std::shared_ptr<ImageLoaderOperation> ImageLoader::downloadImageWithURL(const URL& url, uint64_t,
                                                                        Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    auto operation = std::make_shared<ImageLoaderOperation>();
    if (url.scheme() != "http" && url.scheme() != "https") {
        // Queued rather than called at once, so the caller holds the operation first and can still
        // cancel it.
        DispatchQueue::main()->async([operation, completion = std::move(completion), url] {
            if (!operation->isCancelled() && completion)
                completion(std::nullopt, URLError::withCode(kURLErrorUnsupportedURL),
                           ImageCacheType::None, true, url);
        });
        return operation;
    }
    const std::string key = cacheKeyForURL(url);
    if (auto image = state_->cache->imageFromMemoryCacheForKey(key)) {
        // Runs before the operation is returned, so this completion cannot be cancelled, and the
        // operation needs no cancel callback.
        if (completion)
            completion(std::move(image), std::nullopt, ImageCacheType::Memory, true, url);
        return operation;
    }
    std::shared_ptr<Download> started;
    {
        std::lock_guard lock(state_->mutex);
        // Inserts a null pointer for a new key, so one lookup tells whether to join a download or
        // create one.
        auto& download = state_->downloads[key];
        if (!download) {
            download = std::make_shared<Download>(Download{url, {}, nullptr});
            started = download;
        }
        // Added under the same lock as the lookup, so finish cannot empty and remove the download
        // in between.
        download->waiters.push_back({operation, std::move(completion)});
    }
    std::weak_ptr<State> weak = state_;
    // The bare pointer is only compared, never followed. A shared pointer here would make the
    // operation own itself through its own callback.
    operation->onCancel_ = [weak, key, raw = operation.get()] {
        if (auto state = weak.lock()) state->cancelled(key, raw);
    };
    // Only the load that created the download starts it, and it does so after its waiter is in
    // place.
    if (started) state_->begin(key, started);
    return operation;
}

void ImageLoader::setOperationForView(const std::shared_ptr<View>& view, const std::string& key,
                                      std::shared_ptr<ImageLoaderOperation> operation) {
    QV_ASSERT_MAIN_THREAD();
    // Comes before the null check, so passing no operation simply cancels the running one.
    cancelOperationForView(view, key);
    if (!operation) return;
    auto& entry = state_->viewOperations[view.get()];
    entry.view = view;
    entry.operations[key] = std::move(operation);
}

void ImageLoader::cancelOperationForView(const std::shared_ptr<View>& view,
                                         const std::string& key) {
    QV_ASSERT_MAIN_THREAD();
    auto& registry = state_->viewOperations;
    // Sweeps out views that no longer exist before the lookup, so a new view at a reused address
    // does not inherit an old view's operations.
    std::erase_if(registry, [](const auto& entry) { return entry.second.view.expired(); });
    auto it = registry.find(view.get());
    if (it == registry.end()) return;
    auto found = it->second.operations.find(key);
    if (found == it->second.operations.end()) return;
    // Taken out of the registry before cancelling, so the registry is already consistent when the
    // cancel callback runs.
    auto operation = std::move(found->second);
    it->second.operations.erase(found);
    if (it->second.operations.empty()) registry.erase(it);
    operation->cancel();
}

void ImageLoader::setImageWithURL(const std::shared_ptr<ImageView>& imageView,
                                  const std::optional<URL>& url, std::optional<Image> placeholder,
                                  Completion completion) {
    QV_ASSERT_MAIN_THREAD();
    // Must precede the placeholder and the new load: from here on the earlier load's completion
    // can no longer overwrite what the view shows.
    cancelCurrentImageLoad(imageView);
    imageView->setImage(std::move(placeholder));
    if (!url) {
        if (completion)
            completion(std::nullopt,
                       QVError{kImageLoaderErrorDomain,
                               kImageLoaderErrorNilURL,
                               {{kQVLocalizedDescriptionKey, "Trying to load a nil url"}}},
                       ImageCacheType::None, true, url);
        return;
    }
    std::weak_ptr<ImageView> weak = imageView;
    auto operation = downloadImageWithURL(
        *url, 0,
        [weak, completion = std::move(completion)](
            std::optional<Image> image, std::optional<QVError> error, ImageCacheType cacheType,
            bool finished, const std::optional<URL>& loaded) {
            auto view = weak.lock();
            // With the view gone, the caller's completion is not run either.
            if (!view) return;
            // On failure there is no image, and the placeholder stays. The picture is copied here
            // because the completion below takes the original.
            if (image) view->setImage(image);
            if (completion)
                completion(std::move(image), std::move(error), cacheType, finished, loaded);
        });
    // After a memory hit the load is already over when it is registered. A finished operation
    // stays until the next load or cancel, and cancelling it then is harmless because no waiter
    // matches it.
    setOperationForView(imageView, kImageViewLoadKey, std::move(operation));
}

void ImageLoader::cancelCurrentImageLoad(const std::shared_ptr<ImageView>& imageView) {
    cancelOperationForView(imageView, kImageViewLoadKey);
}

} // namespace platform
