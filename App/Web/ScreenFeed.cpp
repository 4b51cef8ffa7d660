/*
 * Keeps the last few versions of the drawn screen, each a picture with its text dump, and serves
 * them to waiting readers. refresh() adds a version and wakes the readers, which sleep on one
 * condition variable until a newer number, a timeout, their own ending or close(). Pictures are
 * shared by pointer, so readers compare and encode them outside the lock.
 */
#include "App/Web/ScreenFeed.h"

#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/ScreenDump.h"

#include <atomic>
#include <chrono>

ScreenFeed::ScreenFeed(FrameMessage::Screen screen) : screen_(screen) {}

bool ScreenFeed::refresh() {
    auto dump = std::make_shared<const std::string>(platform::ScreenDump::dump());
    // spare_ is taken before the lock, so two refresh() calls must not overlap.
    auto pixels = spare_ ? std::move(spare_) : std::make_shared<platform::PixelBuffer>(0, 0);
    platform::ScreenRenderer::renderScreen(*pixels);
    std::lock_guard lock(mutex_);
    if (!versions_.empty()) {
        const Version& last = versions_.back();
        // The dump is a few kilobytes, the picture megabytes: a list moved changes both, and the
        // picture is compared only when the dump says nothing moved.
        if (*last.dump == *dump) {
            if (*last.pixels == *pixels) {
                spare_ = std::move(pixels);
                return false;
            }
            // Versions with equal text share one string instead of each holding a copy.
            dump = last.dump;
        }
    }
    // Numbers start at 1, which leaves 0 to mean no version yet: a reader asking for what follows
    // 0 gets the first one.
    const uint64_t number = versions_.empty() ? 1 : versions_.back().number + 1;
    versions_.push_back({number, std::move(pixels), std::move(dump)});
    if (versions_.size() > kHeldVersions) {
        // A picture no reader holds any more is drawn over next time: a fresh one costs the
        // system's zeroed pages, several milliseconds a frame.
        if (versions_.front().pixels.use_count() == 1) {
            // use_count() does not synchronize by itself; the fence makes a reader's last accesses
            // finish before the picture is drawn over.
            std::atomic_thread_fence(std::memory_order_acquire);
            spare_ = std::const_pointer_cast<platform::PixelBuffer>(versions_.front().pixels);
        }
        versions_.pop_front();
    }
    changed_.notify_all();
    return true;
}

ScreenFeed::Snapshot ScreenFeed::latest() const {
    std::lock_guard lock(mutex_);
    if (versions_.empty()) return {0, {}};
    return {versions_.back().number, *versions_.back().dump};
}

ScreenFeed::Snapshot ScreenFeed::waitForVersionAfter(uint64_t version, double timeoutSeconds,
                                                     const Ended& ended) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
        return closed_ || (ended && ended()) ||
               (!versions_.empty() && versions_.back().number > version);
    });
    // After a timeout this is still the latest version, so the caller must compare numbers to tell
    // whether it is newer.
    if (versions_.empty()) return {0, {}};
    return {versions_.back().number, *versions_.back().dump};
}

std::optional<ScreenFeed::Frame> ScreenFeed::frameAfter(uint64_t version, const Frame* shown,
                                                        double timeoutSeconds,
                                                        const Ended& ended) const {
    std::optional<Version> from;
    std::shared_ptr<const FrameDelta::RowHashes> fromHashes;
    Version to;
    {
        std::unique_lock lock(mutex_);
        const bool newer =
            changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
                return closed_ || (ended && ended()) ||
                       (!versions_.empty() && versions_.back().number > version);
            });
        if (!newer || closed_ || (ended && ended()) || versions_.empty() ||
            versions_.back().number <= version)
            return std::nullopt;
        to = versions_.back();
        // The caller's own frame serves as the base even when its version has already left
        // versions_. Without it the held versions are searched, and if none matches, the delta
        // gets no base and the dump is sent whole.
        if (shown && shown->version == version) {
            from = Version{shown->version, shown->pixels, shown->dump};
            fromHashes = shown->rowHashes;
        } else {
            for (const auto& held : versions_) {
                if (held.number == version) from = held;
            }
        }
    }
    // The lock is released by now. The references in `to` and `from` keep refresh() from reusing
    // these pictures while they are read.
    auto toHashes = std::make_shared<FrameDelta::RowHashes>();
    const auto delta = FrameDelta::between(from ? from->pixels.get() : nullptr, *to.pixels,
                                           fromHashes.get(), toHashes.get());
    std::optional<std::string> dump;
    if (!from || *from->dump != *to.dump) dump = *to.dump;
    return Frame{to.number, FrameMessage::encode(to.number, screen_, dump, delta, *to.pixels),
                 to.pixels, to.dump, std::move(toHashes)};
}

std::optional<std::string> ScreenFeed::png() const {
    std::shared_ptr<const platform::PixelBuffer> pixels;
    uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        if (versions_.empty()) return std::nullopt;
        version = versions_.back().number;
        if (pngVersion_ == version) return png_;
        pixels = versions_.back().pixels;
    }
    auto encoded = FrameMessage::png(*pixels, 0, 0, pixels->width(), pixels->height());
    if (encoded.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    // A newer version may have come during the encoding. If version 7 was encoded and 8 has
    // arrived, the caller still gets 7, but it is not cached.
    if (!versions_.empty() && version == versions_.back().number) {
        png_ = encoded;
        pngVersion_ = version;
    }
    return encoded;
}

void ScreenFeed::wake() const {
    // An ended flag is set outside this mutex. Taking the lock means a waiter that has just found
    // its flag unset is already asleep when the notice goes out, so it cannot miss it.
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

void ScreenFeed::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

bool ScreenFeed::isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}
