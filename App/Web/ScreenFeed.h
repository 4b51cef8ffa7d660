#pragma once

#include "App/Web/FrameDelta.h"
#include "App/Web/FrameMessage.h"
#include "Platform/Drawing/PixelBuffer.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The latest pictures and dump of the screen for the browser front end. The main thread refreshes
// it; a new version is made only when the picture or the dump changed, and waiting readers are
// woken. Readers on other threads take frames (what changed since the version a page shows, while
// that version is still held, else the whole picture) or the PNG of the latest version, encoded
// on their own thread, and wait for the next version with a bound.

class ScreenFeed {
public:
    // How many recent versions are held, so a page a little behind gets only what changed.
    static constexpr size_t kHeldVersions = 3;

    struct Snapshot {
        uint64_t version;
        std::string dump;
    };
    // Whether a waiting reader must stop waiting (its page went or a newer read took its place).
    using Ended = std::function<bool()>;

    explicit ScreenFeed(FrameMessage::Screen screen);

    // Main thread: draws the screen and takes it as a new version when it changed; true then.
    bool refresh();

    Snapshot latest() const;
    // The latest version once it is newer than `version`, or the latest when `timeoutSeconds`
    // pass, the feed closes or the reader's wait ends first.
    Snapshot waitForVersionAfter(uint64_t version, double timeoutSeconds,
                                 const Ended& ended = nullptr) const;
    // A frame sent: its message, and the picture and dump the page shows once it is painted.
    struct Frame {
        uint64_t version;
        std::string message;
        std::shared_ptr<const platform::PixelBuffer> pixels;
        std::shared_ptr<const std::string> dump;
        // Those of `pixels`, for the frame that follows.
        std::shared_ptr<const FrameDelta::RowHashes> rowHashes;
    };
    // The frame message that brings a page to the latest version, once there is one newer than
    // `version` (0: nothing yet): what changed since `shown`, the frame the page painted last,
    // else since that version while it is still held, else the whole picture. Empty when nothing
    // newer comes within the bound.
    std::optional<Frame> frameAfter(uint64_t version, const Frame* shown, double timeoutSeconds,
                                    const Ended& ended = nullptr) const;
    // The PNG of the latest version; empty before the first refresh or when encoding failed.
    std::optional<std::string> png() const;
    // Wakes every waiting reader, to look again whether its wait ended.
    void wake() const;
    // Wakes every waiting reader for good.
    void close();
    bool isClosed() const;

private:
    struct Version {
        uint64_t number;
        std::shared_ptr<const platform::PixelBuffer> pixels;
        std::shared_ptr<const std::string> dump;
    };

    const FrameMessage::Screen screen_;
    // Main thread: a picture whose memory the next refresh draws over.
    std::shared_ptr<platform::PixelBuffer> spare_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    // Oldest first; the last is the latest.
    std::deque<Version> versions_;
    // The PNG of version pngVersion_ (0: none yet).
    mutable std::string png_;
    mutable uint64_t pngVersion_ = 0;
    bool closed_ = false;
};
