#pragma once

#include "Platform/UI/ImageLoaderTiming.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

// The process-wide hook list told about every finished image download, in the way the HTTP
// client's timing observers are. Observers run on the image loader's own queue and must only hand
// the record on.
class ImageLoaderTimingObservers {
public:
    using Observer = std::function<void(const ImageLoaderTiming&)>;
    using Token = uint64_t;

    static ImageLoaderTimingObservers& shared();

    Token addObserver(Observer observer);
    // A notification already under way may still reach the observer once.
    void removeObserver(Token token);
    void notify(const ImageLoaderTiming& timing) const;

private:
    mutable std::mutex mutex_;
    std::map<Token, std::shared_ptr<const Observer>> observers_;
    Token nextToken_ = 1;
};

} // namespace platform
