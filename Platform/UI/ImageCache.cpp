/*
 * Keeps pictures in two layers that callers consult separately: decoded images in memory and
 * downloaded bytes on disk. A disk hit is also stored in memory, while storeDataOnDisk leaves
 * memory alone. The mutex guards the map, the recency list and the running cost, which must change
 * together; file access and decoding happen outside it.
 */
#include "Platform/UI/ImageCache.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/FileManager.h"

#include <algorithm>

namespace platform {

namespace {

int64_t costOf(const Image& image) {
    // Widened before multiplying so that large sizes do not overflow int; 1000 by 500 pixels cost
    // 2,000,000 bytes.
    return static_cast<int64_t>(image.pixelWidth()) * image.pixelHeight() * 4;
}

} // namespace

std::filesystem::path ImageCache::defaultDirectory() {
    return ApplicationFolders::caches() / "images";
}

ImageCache::ImageCache(std::filesystem::path directory, int64_t memoryLimitBytes)
    : directory_(std::move(directory)), memoryLimitBytes_(memoryLimitBytes) {}

bool ImageCache::isValidKey(std::string_view key) {
    // Upper-case digits are refused too. With no dots or slashes allowed, an accepted key names a
    // file directly inside directory_.
    return !key.empty() && key.size() <= 128 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

std::filesystem::path ImageCache::diskPathForKey(std::string_view key) const {
    return directory_ / std::string(key);
}

std::optional<Image> ImageCache::imageFromMemoryCacheForKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    // Splicing moves the node to the front without invalidating the iterator the entry holds.
    recent_.splice(recent_.begin(), recent_, it->second.recent);
    return it->second.image;
}

std::optional<Image> ImageCache::imageFromDiskCacheForKey(std::string_view key) {
    if (!isValidKey(key)) return std::nullopt;
    const auto path = diskPathForKey(key);
    const auto data = FileManager::readAll(path);
    if (!data) return std::nullopt;
    auto image = Image::decode(*data);
    if (!image) {
        // A file that cannot be removed is refused again at the next read, never served.
        static_cast<void>(FileManager::remove(path));
        return std::nullopt;
    }
    storeImageInMemory(*image, key);
    return image;
}

void ImageCache::storeImageInMemory(const Image& image, std::string_view key) {
    std::lock_guard lock(mutex_);
    // The old entry goes first, so its cost is not counted twice and a replacement too large to
    // keep does not leave the old picture behind.
    if (auto it = memory_.find(key); it != memory_.end()) {
        memoryCost_ -= it->second.cost;
        recent_.erase(it->second.recent);
        memory_.erase(it);
    }
    const int64_t cost = costOf(image);
    if (cost > memoryLimitBytes_) return;
    recent_.emplace_front(key);
    memory_.emplace(std::string(key), Entry{image, cost, recent_.begin()});
    memoryCost_ += cost;
    evictBeyondLimit();
}

bool ImageCache::storeDataOnDisk(std::string_view data, std::string_view key) {
    if (!isValidKey(key)) return false;
    // Both file calls report an error as a true value, hence the inverted results.
    if (FileManager::createDirectories(directory_)) return false;
    return !FileManager::writeAtomically(diskPathForKey(key), data);
}

std::optional<QVError> ImageCache::removeImageForKey(std::string_view key) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(key); it != memory_.end()) {
            memoryCost_ -= it->second.cost;
            recent_.erase(it->second.recent);
            memory_.erase(it);
        }
    }
    // Memory is already cleared by now, even for a key that is refused here; having no file counts
    // as success.
    if (!isValidKey(key) || !FileManager::exists(diskPathForKey(key))) return std::nullopt;
    return FileManager::remove(diskPathForKey(key));
}

void ImageCache::clearMemory() {
    std::lock_guard lock(mutex_);
    memory_.clear();
    recent_.clear();
    memoryCost_ = 0;
}

void ImageCache::evictBeyondLimit() {
    // Call with mutex_ held. With a limit of 100, an older entry of 60 and a new one of 50 make
    // 110, so the older goes and 50 remains. The key is popped last because the lookup still reads
    // it.
    while (memoryCost_ > memoryLimitBytes_ && !recent_.empty()) {
        auto it = memory_.find(recent_.back());
        memoryCost_ -= it->second.cost;
        memory_.erase(it);
        recent_.pop_back();
    }
}

} // namespace platform
