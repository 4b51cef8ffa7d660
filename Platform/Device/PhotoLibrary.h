#pragma once

#include "Platform/Device/MediaAuthorizationStatus.h"
#include "Platform/Device/PhotoAssetCollection.h"
#include "Platform/Device/PhotoAssetFetchResult.h"
#include "Platform/Device/PhotoLibraryContents.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class PhotoLibraryChangeObserver;

// The device's photo library: albums and their photos and videos, the permission to read them,
// and change notices. Without permission every fetch finds nothing. Tests fill it (each addition
// or removal is a change that observers hear on a global queue) and script the answer of the
// permission prompt, which asks once and answers on a global queue. Thread-safe.
class PhotoLibrary {
public:
    static PhotoLibrary& shared();

    MediaAuthorizationStatus authorizationStatus() const;
    void requestAuthorization(std::function<void(MediaAuthorizationStatus status)> handler);
    void setAuthorizationStatus(MediaAuthorizationStatus status);
    void setPromptAnswer(MediaAuthorizationStatus answer);

    std::vector<std::shared_ptr<PhotoAssetCollection>>
    fetchAssetCollections(PhotoAssetCollectionType type, PhotoAssetCollectionSubtype subtype) const;
    PhotoAssetFetchResult
    fetchAssetsInAssetCollection(const std::shared_ptr<PhotoAssetCollection>& collection,
                                 const PhotoFetchOptions& options) const;
    PhotoAssetFetchResult fetchAssets(const PhotoFetchOptions& options) const;

    // Observers are held weakly; a gone one is skipped.
    void registerChangeObserver(std::weak_ptr<PhotoLibraryChangeObserver> observer);
    void unregisterChangeObserver(const PhotoLibraryChangeObserver* observer);

    // The camera roll, always there.
    std::shared_ptr<PhotoAssetCollection> cameraRoll() const;
    std::shared_ptr<PhotoAssetCollection> addAlbum(const std::string& title);
    // The asset joins the library (and the camera roll) and the given albums, at their ends.
    void addAsset(const std::shared_ptr<PhotoAsset>& asset,
                  const std::vector<std::shared_ptr<PhotoAssetCollection>>& albums = {});
    void removeAsset(const std::shared_ptr<PhotoAsset>& asset);
    // An empty camera roll only, no observers, the permission undecided, the prompt answering yes.
    void reset();

private:
    PhotoLibrary();
    void publish(std::shared_ptr<const PhotoLibraryContents> contents);

    mutable std::mutex mutex_;
    std::shared_ptr<const PhotoLibraryContents> contents_;
    MediaAuthorizationStatus status_ = MediaAuthorizationStatus::NotDetermined;
    MediaAuthorizationStatus promptAnswer_ = MediaAuthorizationStatus::Authorized;
    std::vector<std::weak_ptr<PhotoLibraryChangeObserver>> observers_;
    int nextAlbum_ = 1;
};

} // namespace platform
