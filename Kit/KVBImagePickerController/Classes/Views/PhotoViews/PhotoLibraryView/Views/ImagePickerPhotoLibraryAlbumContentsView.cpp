/*
 * Shows an album's photos, newest first, from a single fetch result that answers for the item
 * count, the cells and the selection. Setting an album fetches anew, reloads and reports the first
 * photo, if there is one. The adapter passes taps and scrolls on to the delegate and brings
 * library changes to the main queue. There the fetch result is replaced first and the collection
 * view brought in line after, by a batch update or a full reload; one flag guards a running batch
 * and another remembers that something came in during it.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsView.h"

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewCell.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewDelegate.h"
#include "Platform/Device/ImageManager.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/PhotoLibraryChange.h"
#include "Platform/Device/PhotoLibraryChangeObserver.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"
#include "Platform/UI/CollectionViewFlowLayout.h"

#include <utility>

using platform::CollectionView;
using platform::IndexPath;

// The grid's collection data source and delegate and its library observer. Owned by the grid,
// which clears the back pointer when it goes; a library change may still be on its way then.
class ImagePickerPhotoLibraryAlbumContentsView::Adapter
    : public platform::CollectionViewDataSource,
      public platform::CollectionViewDelegateFlowLayout,
      public platform::PhotoLibraryChangeObserver,
      public std::enable_shared_from_this<Adapter> {
public:
    explicit Adapter(ImagePickerPhotoLibraryAlbumContentsView& grid) : grid_(&grid) {}

    // Called from the grid's destructor; a library change already queued then finds null and does
    // nothing.
    void detach() { grid_ = nullptr; }

    int64_t collectionViewNumberOfItemsInSection(CollectionView&, int64_t) override {
        return static_cast<int64_t>(grid_->fetchResult_.count());
    }
    std::shared_ptr<platform::CollectionViewCell>
    collectionViewCellForItemAtIndexPath(CollectionView& view,
                                         const IndexPath& indexPath) override {
        auto asset = grid_->fetchResult_.objectAtIndex(static_cast<size_t>(indexPath.item()));
        auto cell = std::static_pointer_cast<ImagePickerPhotoLibraryAlbumContentsViewCell>(
            view.dequeueReusableCellWithReuseIdentifierForIndexPath(
                ImagePickerPhotoLibraryAlbumContentsViewCell::kReuseIdentifier, indexPath));
        // Must come before the request: the handler compares against this identifier and may run
        // before the request call returns.
        cell->setAssetIdentifier(asset->localIdentifier());
        std::weak_ptr<ImagePickerPhotoLibraryAlbumContentsViewCell> weakCell = cell;
        platform::ImageRequestOptions options;
        options.resizeMode = platform::ImageRequestOptions::ResizeMode::Fast;
        // Opportunistic delivery can answer more than once, first with a coarse picture and then
        // with a better one, so the handler has to work for repeated calls.
        options.deliveryMode = platform::ImageRequestOptions::DeliveryMode::Opportunistic;
        platform::ImageManager::defaultManager().requestImageForAsset(
            asset, {kThumbnailSide, kThumbnailSide}, platform::ImageContentMode::AspectFit, options,
            [weakCell, id = asset->localIdentifier()](std::optional<platform::Image> image) {
                // A cell reused for another photo meanwhile keeps that photo's thumbnail.
                auto shown = weakCell.lock();
                if (shown && shown->assetIdentifier() == id) shown->setImage(std::move(image));
            });
        return cell;
    }
    std::optional<platform::Size> collectionViewLayoutSizeForItemAtIndexPath(
        CollectionView& view, platform::CollectionViewLayout&, const IndexPath&) override {
        // A row holds the cells, the gaps between them and one gap at either edge. As an example,
        // 4 cells with gaps of 2 in a width of 320 get (320 - 4 - 6) / 4 = 77.5 each, and 4 * 77.5
        // + 5 * 2 is 320 again.
        const double width = view.frame().width() - 2 * kInterItemSpacing;
        const double side = (width - (kItemsInRowCount - 1) * kInterItemSpacing) / kItemsInRowCount;
        return platform::Size{side, side};
    }
    std::optional<platform::EdgeInsets>
    collectionViewLayoutInsetForSectionAtIndex(CollectionView&, platform::CollectionViewLayout&,
                                               int64_t) override {
        // The size calculation counts on this same gap at the edges and between items. A larger
        // one here or below would leave too little width, and the last cell of a row would wrap.
        return platform::EdgeInsets{kInterItemSpacing, kInterItemSpacing, kInterItemSpacing,
                                    kInterItemSpacing};
    }
    std::optional<double> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        CollectionView&, platform::CollectionViewLayout&, int64_t) override {
        return kInterItemSpacing;
    }
    std::optional<double> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        CollectionView&, platform::CollectionViewLayout&, int64_t) override {
        return kInterItemSpacing;
    }
    // Runs for the user's taps; the selection made in setAssetCollection is reported there by
    // hand.
    void collectionViewDidSelectItemAtIndexPath(CollectionView&,
                                                const IndexPath& indexPath) override {
        auto asset = grid_->fetchResult_.objectAtIndex(static_cast<size_t>(indexPath.item()));
        if (auto delegate = grid_->delegate())
            delegate->imagePickerPhotoLibraryAlbumContentsViewDidSelectAsset(*grid_, asset);
    }
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override {
        if (auto delegate = grid_->delegate())
            delegate->imagePickerPhotoLibraryAlbumContentsViewWillBeginDragging(*grid_, scrollView);
    }
    void scrollViewDidEndDraggingWillDecelerate(platform::ScrollView& scrollView,
                                                bool decelerate) override {
        if (auto delegate = grid_->delegate())
            delegate->imagePickerPhotoLibraryAlbumContentsViewDidEndDraggingWillDecelerate(
                *grid_, scrollView, decelerate);
    }
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override {
        if (auto delegate = grid_->delegate())
            delegate->imagePickerPhotoLibraryAlbumContentsViewDidEndDecelerating(*grid_,
                                                                                 scrollView);
    }
    void scrollViewDidScroll(platform::ScrollView& scrollView) override {
        if (auto delegate = grid_->delegate())
            delegate->imagePickerPhotoLibraryAlbumContentsViewDidScroll(*grid_, scrollView);
    }
    void photoLibraryDidChange(const platform::PhotoLibraryChange& change) override {
        // The task holds the adapter and its own copy of the change, since both the grid and the
        // caller's object may be gone when it runs. The grid pointer is tested inside the task,
        // not before queuing, because the grid can go in between.
        platform::DispatchQueue::main()->async([self = shared_from_this(), change = change] {
            if (self->grid_) self->grid_->photoLibraryDidChange(change);
        });
    }

private:
    ImagePickerPhotoLibraryAlbumContentsView* grid_;
};

ImagePickerPhotoLibraryAlbumContentsView::ImagePickerPhotoLibraryAlbumContentsView()
    : collectionView_(std::make_shared<CollectionView>(
          platform::Rect::zero(), std::make_shared<platform::CollectionViewFlowLayout>())),
      adapter_(std::make_shared<Adapter>(*this)) {
    collectionView_->setDataSource(adapter_);
    collectionView_->setDelegate(adapter_);
    // Lets even a few photos that do not fill the grid be dragged, so that scroll reports still
    // come and the delegate can react to them.
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setBackgroundColor(platform::Color::clearColor());
    collectionView_
        ->registerClassForCellWithReuseIdentifier<ImagePickerPhotoLibraryAlbumContentsViewCell>(
            ImagePickerPhotoLibraryAlbumContentsViewCell::kReuseIdentifier);
    addSubview(collectionView_);
    // From here on changes can arrive. The adapter is fully made by now and owned by a shared_ptr,
    // which its shared_from_this relies on.
    platform::PhotoLibrary::shared().registerChangeObserver(adapter_);
}

ImagePickerPhotoLibraryAlbumContentsView::~ImagePickerPhotoLibraryAlbumContentsView() {
    // Detaching covers the changes already queued, unregistering those still to come; neither does
    // the other's work.
    adapter_->detach();
    platform::PhotoLibrary::shared().unregisterChangeObserver(adapter_.get());
}

platform::EdgeInsets ImagePickerPhotoLibraryAlbumContentsView::insets() const {
    return collectionView_->contentInset();
}

// Insets leave the frame alone, so photos can scroll through the reserved strips instead of being
// cut off at them.
void ImagePickerPhotoLibraryAlbumContentsView::setInsets(const platform::EdgeInsets& insets) {
    collectionView_->setContentInset(insets);
}

// Fetches images only. A null album gives an empty result, so the count, the reload and the early
// return need no case of their own.
void ImagePickerPhotoLibraryAlbumContentsView::setAssetCollection(
    std::shared_ptr<platform::PhotoAssetCollection> album) {
    assetCollection_ = std::move(album);
    const platform::PhotoFetchOptions newestImages{
        platform::PhotoAssetMediaType::Image,
        platform::PhotoFetchOptions::Sort::CreationDateDescending};
    fetchResult_ = assetCollection_ ? platform::PhotoLibrary::shared().fetchAssetsInAssetCollection(
                                          assetCollection_, newestImages)
                                    : platform::PhotoAssetFetchResult({}, {}, false, newestImages);
    // The collection view must know the new items before one of them can be selected.
    collectionView_->reloadData();
    // An empty album selects nothing and the delegate hears nothing.
    if (fetchResult_.count() == 0) return;
    // Selecting without a scroll position leaves the content offset to the owner of the grid,
    // which may have its own idea of where the top is.
    collectionView_->selectItemAtIndexPathAnimatedScrollPosition(
        IndexPath{0, 0}, false, platform::CollectionViewScrollPositionNone);
    // Selecting from code does not call the collection view's delegate, so the choice is reported
    // here. Index 0 is the newest photo.
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoLibraryAlbumContentsViewDidSelectAsset(
            *this, fetchResult_.objectAtIndex(0));
}

// The set is sorted and without duplicates, so the paths come out ascending and unique: {4, 1}
// gives items 1 and 4. The grid has a single section, 0.
std::vector<IndexPath> ImagePickerPhotoLibraryAlbumContentsView::itemsIndexPathsFromAssetsIndexes(
    const std::set<int64_t>& indexes) {
    std::vector<IndexPath> paths;
    for (int64_t index : indexes)
        paths.push_back(IndexPath::indexPathForItemInSection(index, 0));
    return paths;
}

void ImagePickerPhotoLibraryAlbumContentsView::photoLibraryDidChange(
    const platform::PhotoLibraryChange& change) {
    // Worked out against the result now shown; null means that the change does not touch this
    // album.
    auto details = change.changeDetailsForFetchResult(fetchResult_);
    if (!details) return;
    // Stored before any branch: the next change is compared with this result, and the collection
    // view asks for the new item count during the update.
    fetchResult_ = details->fetchResultAfterChanges;
    // Without single steps, or with moved photos, the batch below could not describe the change,
    // as it only deletes and inserts.
    if (!details->hasIncrementalChanges || details->hasMoves) {
        collectionView_->reloadData();
        return;
    }
    // A second batch is not started inside a running one. The new result is already stored, so a
    // reload at the end is enough to show it.
    if (performingCollectionViewUpdates_) {
        reloadAfterUpdate_ = true;
        return;
    }
    performingCollectionViewUpdates_ = true;
    std::weak_ptr<ImagePickerPhotoLibraryAlbumContentsView> weak =
        std::static_pointer_cast<ImagePickerPhotoLibraryAlbumContentsView>(sharedView());
    // Removed indexes count in the old list and inserted ones in the new. If A B C becomes D A C,
    // the removed index is 1 and the inserted one 0. The collection view likewise applies
    // deletions before insertions, so both sets can be passed on as they are.
    collectionView_->performBatchUpdates(
        [&] {
            if (!details->removedIndexes.empty())
                collectionView_->deleteItemsAtIndexPaths(
                    itemsIndexPathsFromAssetsIndexes(details->removedIndexes));
            if (!details->insertedIndexes.empty())
                collectionView_->insertItemsAtIndexPaths(
                    itemsIndexPathsFromAssetsIndexes(details->insertedIndexes));
            collectionView_->reloadSections({0});
        },
        [weak](bool) {
            if (auto self = weak.lock()) self->finishUpdate();
        });
}

// Ends the batch. Several changes during it need only one reload, since the stored result is the
// latest; reading the flag also clears it, so the next batch starts afresh.
void ImagePickerPhotoLibraryAlbumContentsView::finishUpdate() {
    performingCollectionViewUpdates_ = false;
    // A change that came during the update was stored but not shown.
    if (std::exchange(reloadAfterUpdate_, false)) collectionView_->reloadData();
}

void ImagePickerPhotoLibraryAlbumContentsView::layoutSubviews() {
    collectionView_->setFrame(bounds());
}
