#pragma once

#include "Platform/Drawing/PixelBuffer.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The latest picture and dump of the screen for the browser front end. The main thread refreshes
// it; a new version is made only when the picture or the dump changed, and waiting readers are
// woken. Readers on other threads get the PNG (encoded once per version, on their thread) and
// wait for the next version with a bound.
class ScreenFeed {
public:
    struct Snapshot {
        uint64_t version;
        std::string dump;
    };

    // Main thread: draws the screen and takes it as a new version when it changed.
    void refresh();

    Snapshot latest() const;
    // The latest version once it is newer than `version`, or the latest when `timeoutSeconds`
    // pass or the feed closes first.
    Snapshot waitForVersionAfter(uint64_t version, double timeoutSeconds) const;
    // The PNG of the latest version; empty before the first refresh or when encoding failed.
    std::optional<std::string> png() const;
    // Wakes every waiting reader for good.
    void close();

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    uint64_t version_ = 0;
    std::string dump_;
    std::shared_ptr<const platform::PixelBuffer> pixels_;
    // The PNG of version pngVersion_ (0: none yet).
    mutable std::string png_;
    mutable uint64_t pngVersion_ = 0;
    bool closed_ = false;
};
