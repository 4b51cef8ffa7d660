#include "Platform/UI/ImageLoaderTimingObservers.h"

#include <vector>

namespace platform {

ImageLoaderTimingObservers& ImageLoaderTimingObservers::shared() {
    static ImageLoaderTimingObservers observers;
    return observers;
}

ImageLoaderTimingObservers::Token ImageLoaderTimingObservers::addObserver(Observer observer) {
    std::lock_guard lock(mutex_);
    const Token token = nextToken_++;
    observers_.emplace(token, std::make_shared<const Observer>(std::move(observer)));
    return token;
}

void ImageLoaderTimingObservers::removeObserver(Token token) {
    std::lock_guard lock(mutex_);
    observers_.erase(token);
}

void ImageLoaderTimingObservers::notify(const ImageLoaderTiming& timing) const {
    std::vector<std::shared_ptr<const Observer>> current;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [token, observer] : observers_)
            current.push_back(observer);
    }
    for (const auto& observer : current)
        (*observer)(timing);
}

} // namespace platform
