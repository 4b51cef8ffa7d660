#pragma once

#include "Platform/Device/PhotoAsset.h"
#include "Platform/Device/PhotoFetchOptions.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class PhotoAssetCollection;

// The assets a fetch found, in order, and the fetch itself, so a library change can tell what
// changed for it. An album fetch names its album; a library-wide fetch none.
class PhotoAssetFetchResult {
public:
    PhotoAssetFetchResult() = default;
    PhotoAssetFetchResult(std::vector<std::shared_ptr<PhotoAsset>> assets,
                          std::weak_ptr<PhotoAssetCollection> collection, bool wholeLibrary,
                          PhotoFetchOptions options)
        : assets_(std::move(assets)), collection_(std::move(collection)),
          wholeLibrary_(wholeLibrary), options_(options) {}

    size_t count() const { return assets_.size(); }
    const std::shared_ptr<PhotoAsset>& objectAtIndex(size_t index) const {
        return assets_.at(index);
    }
    std::shared_ptr<PhotoAsset> firstObject() const {
        return assets_.empty() ? nullptr : assets_.front();
    }
    std::shared_ptr<PhotoAsset> lastObject() const {
        return assets_.empty() ? nullptr : assets_.back();
    }
    const std::vector<std::shared_ptr<PhotoAsset>>& assets() const { return assets_; }

    const std::weak_ptr<PhotoAssetCollection>& collection() const { return collection_; }
    bool isWholeLibrary() const { return wholeLibrary_; }
    const PhotoFetchOptions& options() const { return options_; }

private:
    std::vector<std::shared_ptr<PhotoAsset>> assets_;
    std::weak_ptr<PhotoAssetCollection> collection_;
    bool wholeLibrary_ = false;
    PhotoFetchOptions options_;
};

} // namespace platform
