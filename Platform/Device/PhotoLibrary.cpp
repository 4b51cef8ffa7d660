/*
 * Keeps the library's contents as a snapshot that is replaced, not edited: each addition or
 * removal copies the current one, alters the copy and hands it to publish, which swaps it in and
 * queues a notice for each registered observer. Fetches read the current snapshot and find nothing
 * unless the status is Authorized. One mutex guards all of this state, and handlers and observers
 * run outside it on a global queue, so they may call back into the library.
 */
#include "Platform/Device/PhotoLibrary.h"

#include "Platform/Device/PhotoLibraryChange.h"
#include "Platform/Device/PhotoLibraryChangeObserver.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>

namespace platform {

PhotoLibrary& PhotoLibrary::shared() {
    static PhotoLibrary library;
    return library;
}

PhotoLibrary::PhotoLibrary() {
    // Gives contents_ its first value; the other methods dereference it without a null check.
    reset();
}

void PhotoLibrary::reset() {
    auto contents = std::make_shared<PhotoLibraryContents>();
    auto roll = std::make_shared<PhotoAssetCollection>(
        "camera-roll", "Camera Roll", PhotoAssetCollectionType::SmartAlbum,
        PhotoAssetCollectionSubtype::SmartAlbumUserLibrary);
    // The camera roll must stay first in the list, since cameraRoll and addAsset find it with
    // front().
    contents->collections.push_back(roll);
    // Members are keyed by the album's raw address; the shared pointer in collections keeps that
    // address valid for as long as the contents live.
    contents->members[roll.get()] = {};
    std::lock_guard lock(mutex_);
    // Swapped in directly and not through publish, so a reset sends no notice.
    contents_ = std::move(contents);
    status_ = MediaAuthorizationStatus::NotDetermined;
    promptAnswer_ = MediaAuthorizationStatus::Authorized;
    observers_.clear();
    nextAlbum_ = 1;
}

MediaAuthorizationStatus PhotoLibrary::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void PhotoLibrary::setAuthorizationStatus(MediaAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void PhotoLibrary::setPromptAnswer(MediaAuthorizationStatus answer) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
}

void PhotoLibrary::requestAuthorization(std::function<void(MediaAuthorizationStatus)> handler) {
    MediaAuthorizationStatus status;
    {
        std::lock_guard lock(mutex_);
        // Only an undecided status takes the scripted answer. Once Denied is stored, for example,
        // a later request reports Denied again even if the prompt answer is Authorized.
        if (status_ == MediaAuthorizationStatus::NotDetermined) status_ = promptAnswer_;
        status = status_;
    }
    // The status is settled by now, so a request without a handler still counts as the prompt.
    if (!handler) return;
    DispatchQueue::global()->async([handler = std::move(handler), status] { handler(status); });
}

std::vector<std::shared_ptr<PhotoAssetCollection>>
PhotoLibrary::fetchAssetCollections(PhotoAssetCollectionType type,
                                    PhotoAssetCollectionSubtype subtype) const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<PhotoAssetCollection>> found;
    if (status_ != MediaAuthorizationStatus::Authorized) return found;
    for (const auto& collection : contents_->collections) {
        if (collection->assetCollectionType() == type &&
            (subtype == PhotoAssetCollectionSubtype::Any ||
             collection->assetCollectionSubtype() == subtype))
            found.push_back(collection);
    }
    return found;
}

PhotoAssetFetchResult
PhotoLibrary::fetchAssetsInAssetCollection(const std::shared_ptr<PhotoAssetCollection>& collection,
                                           const PhotoFetchOptions& options) const {
    std::lock_guard lock(mutex_);
    // The empty result still carries its album and options, so it names the fetch it came from.
    if (status_ != MediaAuthorizationStatus::Authorized)
        return PhotoAssetFetchResult({}, collection, false, options);
    return contents_->fetch(collection, false, options);
}

PhotoAssetFetchResult PhotoLibrary::fetchAssets(const PhotoFetchOptions& options) const {
    std::lock_guard lock(mutex_);
    if (status_ != MediaAuthorizationStatus::Authorized)
        return PhotoAssetFetchResult({}, {}, true, options);
    return contents_->fetch(nullptr, true, options);
}

void PhotoLibrary::registerChangeObserver(std::weak_ptr<PhotoLibraryChangeObserver> observer) {
    std::lock_guard lock(mutex_);
    // Duplicates are not filtered out: an observer registered twice hears each change twice, and
    // one unregister call removes both entries.
    observers_.push_back(std::move(observer));
}

void PhotoLibrary::unregisterChangeObserver(const PhotoLibraryChangeObserver* observer) {
    std::lock_guard lock(mutex_);
    std::erase_if(observers_, [observer](const auto& weak) {
        auto entry = weak.lock();
        // Expired entries are swept out along with the observer asked for.
        return !entry || entry.get() == observer;
    });
}

std::shared_ptr<PhotoAssetCollection> PhotoLibrary::cameraRoll() const {
    std::lock_guard lock(mutex_);
    return contents_->collections.front();
}

std::shared_ptr<PhotoAssetCollection> PhotoLibrary::addAlbum(const std::string& title) {
    std::shared_ptr<PhotoAssetCollection> album;
    std::shared_ptr<PhotoLibraryContents> contents;
    {
        std::lock_guard lock(mutex_);
        // The counter makes the identifiers unique between resets: album-1, then album-2, even
        // when titles repeat.
        album = std::make_shared<PhotoAssetCollection>("album-" + std::to_string(nextAlbum_++),
                                                       title, PhotoAssetCollectionType::Album,
                                                       PhotoAssetCollectionSubtype::AlbumRegular);
        // The copy shares the asset and album objects but has its own lists, so changes already
        // handed to observers keep the state they describe.
        contents = std::make_shared<PhotoLibraryContents>(*contents_);
        contents->collections.push_back(album);
        contents->members[album.get()] = {};
    }
    // Called after the lock is released, because publish takes the same non-recursive mutex.
    publish(std::move(contents));
    return album;
}

void PhotoLibrary::addAsset(const std::shared_ptr<PhotoAsset>& asset,
                            const std::vector<std::shared_ptr<PhotoAssetCollection>>& albums) {
    std::shared_ptr<PhotoLibraryContents> contents;
    {
        std::lock_guard lock(mutex_);
        contents = std::make_shared<PhotoLibraryContents>(*contents_);
        contents->assets.push_back(asset);
        // The camera roll gets the asset without being named; listing it among the albums too
        // would add the asset to it twice.
        contents->members[contents->collections.front().get()].push_back(asset);
        for (const auto& album : albums)
            contents->members[album.get()].push_back(asset);
    }
    publish(std::move(contents));
}

void PhotoLibrary::removeAsset(const std::shared_ptr<PhotoAsset>& asset) {
    std::shared_ptr<PhotoLibraryContents> contents;
    {
        std::lock_guard lock(mutex_);
        contents = std::make_shared<PhotoLibraryContents>(*contents_);
        // Assets are matched by pointer, not by identifier. Removing one the library does not hold
        // still publishes a change.
        std::erase(contents->assets, asset);
        for (auto& [album, members] : contents->members)
            std::erase(members, asset);
    }
    publish(std::move(contents));
}

void PhotoLibrary::publish(std::shared_ptr<const PhotoLibraryContents> contents) {
    std::vector<std::weak_ptr<PhotoLibraryChangeObserver>> observers;
    {
        std::lock_guard lock(mutex_);
        contents_ = contents;
        // Copied in the same locked step as the swap, so an observer registered afterwards hears
        // only of later changes.
        observers = observers_;
    }
    // One change object serves all the observers and holds this very snapshot, so a notice that
    // runs late still describes its own change and not the newest contents.
    auto change = std::make_shared<PhotoLibraryChange>(std::move(contents));
    for (const auto& weak : observers) {
        DispatchQueue::global()->async([weak, change] {
            if (auto observer = weak.lock()) observer->photoLibraryDidChange(*change);
        });
    }
}

} // namespace platform
