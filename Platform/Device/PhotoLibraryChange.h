#pragma once

#include "Platform/Device/PhotoFetchResultChangeDetails.h"
#include "Platform/Device/PhotoLibraryContents.h"

#include <memory>
#include <optional>

namespace platform {

// One change of the photo library, as observers receive it.
class PhotoLibraryChange {
public:
    explicit PhotoLibraryChange(std::shared_ptr<const PhotoLibraryContents> contentsAfter)
        : contentsAfter_(std::move(contentsAfter)) {}

    // What the change did to the fetch: empty when its assets are the same as before.
    std::optional<PhotoFetchResultChangeDetails>
    changeDetailsForFetchResult(const PhotoAssetFetchResult& fetchResult) const;

private:
    std::shared_ptr<const PhotoLibraryContents> contentsAfter_;
};

} // namespace platform
