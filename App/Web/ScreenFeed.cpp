#include "App/Web/ScreenFeed.h"

#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/ScreenDump.h"

#include <chrono>

void ScreenFeed::refresh() {
    std::string dump = platform::ScreenDump::dump();
    auto pixels =
        std::make_shared<const platform::PixelBuffer>(platform::ScreenRenderer::renderScreen());
    std::lock_guard lock(mutex_);
    if (pixels_ && *pixels_ == *pixels && dump_ == dump) return;
    pixels_ = std::move(pixels);
    dump_ = std::move(dump);
    ++version_;
    changed_.notify_all();
}

ScreenFeed::Snapshot ScreenFeed::latest() const {
    std::lock_guard lock(mutex_);
    return {version_, dump_};
}

ScreenFeed::Snapshot ScreenFeed::waitForVersionAfter(uint64_t version,
                                                     double timeoutSeconds) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                      [&] { return closed_ || version_ > version; });
    return {version_, dump_};
}

std::optional<std::string> ScreenFeed::png() const {
    std::shared_ptr<const platform::PixelBuffer> pixels;
    uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        if (pngVersion_ != 0 && pngVersion_ == version_) return png_;
        pixels = pixels_;
        version = version_;
    }
    if (!pixels) return std::nullopt;
    auto encoded = pixels->pngData();
    if (!encoded) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (version == version_) {
        png_ = *encoded;
        pngVersion_ = version;
    }
    return encoded;
}

void ScreenFeed::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}
