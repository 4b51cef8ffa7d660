#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageCodec.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Remote pictures kept for later: decoded images in memory (least recently used first out beyond
// kMemoryLimitBytes of pixels, and the same image value for a key while it stays) and the bytes
// as downloaded on disk, one file per key. Keys are hex digests, so a key is a safe file name;
// other keys are refused. Thread-safe.
class ImageCache {
public:
    static constexpr int64_t kMemoryLimitBytes = 16 * 1024 * 1024;
    // A decoded picture takes half the cache at most, so one never empties it of the others.
    static_assert(ImageCodec::kMaxDecodedPixels * 4 <= kMemoryLimitBytes / 2);

    // Library/Caches/images.
    static std::filesystem::path defaultDirectory();

    explicit ImageCache(std::filesystem::path directory = defaultDirectory(),
                        int64_t memoryLimitBytes = kMemoryLimitBytes);

    std::optional<Image> imageFromMemoryCacheForKey(std::string_view key);
    // Reads and decodes the file; a picture found is kept in memory too. A file that does not
    // decode is removed.
    std::optional<Image> imageFromDiskCacheForKey(std::string_view key);
    void storeImageInMemory(const Image& image, std::string_view key);
    // Writes the bytes atomically; false when the key is not a digest or the write failed.
    bool storeDataOnDisk(std::string_view data, std::string_view key);
    // Forgets the picture; the error of a file that could not be removed.
    [[nodiscard]] std::optional<QVError> removeImageForKey(std::string_view key);
    void clearMemory();
    std::filesystem::path diskPathForKey(std::string_view key) const;

private:
    struct Entry {
        Image image;
        int64_t cost;
        std::list<std::string>::iterator recent;
    };

    static bool isValidKey(std::string_view key);
    void evictBeyondLimit();

    std::filesystem::path directory_;
    int64_t memoryLimitBytes_;
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> memory_;
    // Most recently used first.
    std::list<std::string> recent_;
    int64_t memoryCost_ = 0;
};

} // namespace platform
