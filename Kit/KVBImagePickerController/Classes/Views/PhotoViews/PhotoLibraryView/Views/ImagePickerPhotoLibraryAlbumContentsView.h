#pragma once

#include "Platform/Device/PhotoAssetCollection.h"
#include "Platform/Device/PhotoAssetFetchResult.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <memory>
#include <set>
#include <vector>

namespace platform {
class CollectionView;
class PhotoLibraryChange;
struct IndexPath;
} // namespace platform

class ImagePickerPhotoLibraryAlbumContentsViewDelegate;

// The photos of one album, four square thumbnails to a row, newest first. Showing an album
// chooses its newest photo; a tap chooses another. It follows library changes: insertions and
// removals animate in one update, anything else reloads, and a change that arrives during an
// update is shown once that update ends. Main thread only.
class ImagePickerPhotoLibraryAlbumContentsView : public platform::View {
public:
    static constexpr int kItemsInRowCount = 4;
    static constexpr double kInterItemSpacing = 4;
    static constexpr double kThumbnailSide = 120;

    ImagePickerPhotoLibraryAlbumContentsView();
    ~ImagePickerPhotoLibraryAlbumContentsView() override;

    std::shared_ptr<ImagePickerPhotoLibraryAlbumContentsViewDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoLibraryAlbumContentsViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::PhotoAssetCollection>& assetCollection() const {
        return assetCollection_;
    }
    // Empty shows nothing, without asking the library.
    void setAssetCollection(std::shared_ptr<platform::PhotoAssetCollection> album);
    const platform::PhotoAssetFetchResult& fetchResult() const { return fetchResult_; }
    const std::shared_ptr<platform::CollectionView>& collectionView() const {
        return collectionView_;
    }
    std::shared_ptr<platform::CollectionView> scrollView() const { return collectionView_; }
    bool performingCollectionViewUpdates() const { return performingCollectionViewUpdates_; }
    platform::EdgeInsets insets() const;
    void setInsets(const platform::EdgeInsets& insets);

    static std::vector<platform::IndexPath>
    itemsIndexPathsFromAssetsIndexes(const std::set<int64_t>& indexes);

    void layoutSubviews() override;

private:
    class Adapter;

    void photoLibraryDidChange(const platform::PhotoLibraryChange& change);
    void finishUpdate();

    std::weak_ptr<ImagePickerPhotoLibraryAlbumContentsViewDelegate> delegate_;
    std::shared_ptr<platform::PhotoAssetCollection> assetCollection_;
    platform::PhotoAssetFetchResult fetchResult_;
    std::shared_ptr<platform::CollectionView> collectionView_;
    std::shared_ptr<Adapter> adapter_;
    bool performingCollectionViewUpdates_ = false;
    bool reloadAfterUpdate_ = false;
};
