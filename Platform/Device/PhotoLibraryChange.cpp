/*
 * Tells what a library change did to an earlier fetch by running that fetch again on the contents
 * the change carries and comparing both lists by asset pointer.
 */
#include "Platform/Device/PhotoLibraryChange.h"

#include <algorithm>

namespace platform {

std::optional<PhotoFetchResultChangeDetails>
PhotoLibraryChange::changeDetailsForFetchResult(const PhotoAssetFetchResult& fetchResult) const {
    const auto& before = fetchResult.assets();
    // An album that is gone locks to null, which makes the new result empty.
    PhotoAssetFetchResult after = contentsAfter_->fetch(
        fetchResult.collection().lock(), fetchResult.isWholeLibrary(), fetchResult.options());
    if (after.assets() == before) return std::nullopt;
    // No changed indexes are filled in below, as assets are immutable.
    PhotoFetchResultChangeDetails details{fetchResult, after, {}, {}, {}, true, false};
    const auto contains = [](const auto& list, const auto& asset) {
        return std::find(list.begin(), list.end(), asset) != list.end();
    };
    std::vector<std::shared_ptr<PhotoAsset>> keptBefore;
    for (size_t i = 0; i < before.size(); ++i) {
        if (contains(after.assets(), before[i]))
            keptBefore.push_back(before[i]);
        else
            details.removedIndexes.insert(static_cast<int64_t>(i));
    }
    std::vector<std::shared_ptr<PhotoAsset>> keptAfter;
    for (size_t i = 0; i < after.count(); ++i) {
        if (contains(before, after.objectAtIndex(i)))
            keptAfter.push_back(after.objectAtIndex(i));
        else
            details.insertedIndexes.insert(static_cast<int64_t>(i));
    }
    // With A B C before and C A D after, index 1 is removed, index 2 inserted, and the kept lists
    // A C and C A differ, so there are moves.
    details.hasMoves = keptBefore != keptAfter;
    return details;
}

} // namespace platform
