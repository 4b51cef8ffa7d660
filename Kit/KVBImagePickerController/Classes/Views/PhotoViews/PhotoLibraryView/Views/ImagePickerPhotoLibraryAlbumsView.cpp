/*
 * Fills a table with the albums that hold photos and keeps it in step with the photo library. The
 * list owns the album vector and an adapter, which answers the table from that vector and hears of
 * library changes. A change is passed to the main queue, where the albums are fetched again before
 * the table reloads. Thumbnails come from a cache kept per album or else from an asynchronous
 * request, and the cell's tag decides whether a late answer may still be shown.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsView.h"

#include "Kit/KVBImagePickerController/Classes/Categories/PHAsset+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Categories/PHAssetCollection+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsViewCell.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsViewDelegate.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/PhotoLibraryChangeObserver.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"

namespace Thumbnails = PHAssetCollectionKVBImagePickerAdditions;

namespace {

// Used both for the count that lets an album into the list and for the thumbnail fetch, so a video
// neither keeps an album listed nor becomes its picture.
const platform::PhotoFetchOptions kImagesOnly{platform::PhotoAssetMediaType::Image};

} // namespace

// The list's table data source and delegate and its library observer, owned by the list, which
// clears the back pointer when it goes; a library change may still be on its way then.
class ImagePickerPhotoLibraryAlbumsView::Adapter : public platform::TableViewDataSource,
                                                   public platform::TableViewDelegate,
                                                   public platform::PhotoLibraryChangeObserver,
                                                   public std::enable_shared_from_this<Adapter> {
public:
    explicit Adapter(ImagePickerPhotoLibraryAlbumsView& list) : list_(&list) {}

    // Called from the list's destructor. The block queued by photoLibraryDidChange tests for the
    // null pointer left here; the table methods do not, so they need a living list.
    void detach() { list_ = nullptr; }

    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override {
        return static_cast<int64_t>(list_->albums_.size());
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           const platform::IndexPath&) override {
        return kRowHeight;
    }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                   const platform::IndexPath& indexPath) override {
        // The row must come from the current albums_, whose size was given as the row count; at()
        // throws for a row past the end.
        const auto& album = list_->albums_.at(static_cast<size_t>(indexPath.row));
        auto cell = tableView.dequeueReusableCellWithIdentifierForIndexPath(
            ImagePickerPhotoLibraryAlbumsViewCell::kReuseIdentifier, indexPath);
        cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
        cell->textLabel()->setText(album->localizedTitle());
        cell->detailTextLabel()->setText(std::to_string(Thumbnails::assetCount(album)) + " photos");
        const int64_t row = indexPath.row;
        if (auto thumbnail = Thumbnails::cachedThumbnail(album)) {
            cell->imageView()->setImage(thumbnail);
            // The row is recorded here too, so a late thumbnail for an earlier row is not shown.
            cell->setTag(row);
            return cell;
        }
        if (cell->tag() == row) return cell;
        cell->imageView()->setImage(std::nullopt);
        // Set before the request, because the handler compares the tag with its own row; with the
        // old tag still in place, an answer that came at once would be dropped.
        cell->setTag(row);
        // The album is represented by the last photo of the fetch.
        const auto last = platform::PhotoLibrary::shared()
                              .fetchAssetsInAssetCollection(album, kImagesOnly)
                              .lastObject();
        // Held weakly so that a pending request does not keep a cell alive after the table has let
        // it go.
        std::weak_ptr<platform::TableViewCell> weakCell = cell;
        PHAssetKVBImagePickerAdditions::
            kvb_imagepicker_requestImageWithSizeContentModeResultHandler(
                last, {kThumbnailSide, kThumbnailSide}, platform::ImageContentMode::AspectFill,
                [album, weakCell, row](std::optional<platform::Image> image) {
                    // Without an image nothing is cached and the cell stays blank.
                    if (!image) return;
                    // Cached before the cell is checked, so the picture is kept for the next time
                    // this album is drawn even if the cell has gone or moved on.
                    Thumbnails::setCachedThumbnail(album, image);
                    auto shown = weakCell.lock();
                    // Cells are reused while requests run. If a cell asked for row 2 and now
                    // serves row 9, its tag is 9, so the picture for row 2 goes to the cache but
                    // not to the screen.
                    if (shown && shown->tag() == row) shown->imageView()->setImage(image);
                });
        return cell;
    }
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          const platform::IndexPath& indexPath) override {
        tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        // Taken as a shared pointer of its own, so the album stays valid during the delegate call
        // even if albums_ is rebuilt meanwhile.
        auto album = list_->albums_.at(static_cast<size_t>(indexPath.row));
        if (auto delegate = list_->delegate())
            delegate->imagePickerPhotoLibraryAlbumsViewDidSelectAssetCollection(*list_, album);
    }
    void photoLibraryDidChange(const platform::PhotoLibraryChange&) override {
        // The list may be touched on the main thread only, so the work is queued there. The block
        // holds the adapter, not the list: the adapter survives until the block has run, and a
        // null list_ then tells that the list is gone.
        platform::DispatchQueue::main()->async([self = shared_from_this()] {
            if (!self->list_) return;
            // Must come before reloadData(), which makes the table ask for the row count and cells
            // out of albums_.
            self->list_->reloadAlbums();
            self->list_->tableView_->reloadData();
        });
    }

private:
    ImagePickerPhotoLibraryAlbumsView* list_;
};

ImagePickerPhotoLibraryAlbumsView::ImagePickerPhotoLibraryAlbumsView()
    : tableView_(std::make_shared<platform::TableView>()),
      adapter_(std::make_shared<Adapter>(*this)) {
    tableView_->setDataSource(adapter_);
    tableView_->setDelegate(adapter_);
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    tableView_->registerClassForCellReuseIdentifier(
        [](const std::string& identifier) {
            return std::make_shared<ImagePickerPhotoLibraryAlbumsViewCell>(identifier);
        },
        ImagePickerPhotoLibraryAlbumsViewCell::kReuseIdentifier);
    addSubview(tableView_);
    // Registered before the first fetch, so a change that falls between the two still leads to a
    // reload.
    platform::PhotoLibrary::shared().registerChangeObserver(adapter_);
    reloadAlbums();
}

ImagePickerPhotoLibraryAlbumsView::~ImagePickerPhotoLibraryAlbumsView() {
    // Unregistering cannot call back a block that is already queued; clearing the pointer makes
    // that block do nothing.
    adapter_->detach();
    platform::PhotoLibrary::shared().unregisterChangeObserver(adapter_.get());
}

// Rebuilds albums_ from nothing, with the user library first and the other albums after it in the
// order the library returns them. Every candidate costs a fetch of its own for the count. A caller
// that shows the result must reload the table itself.
void ImagePickerPhotoLibraryAlbumsView::reloadAlbums() {
    auto& library = platform::PhotoLibrary::shared();
    auto candidates =
        library.fetchAssetCollections(platform::PhotoAssetCollectionType::SmartAlbum,
                                      platform::PhotoAssetCollectionSubtype::SmartAlbumUserLibrary);
    const auto albums = library.fetchAssetCollections(platform::PhotoAssetCollectionType::Album,
                                                      platform::PhotoAssetCollectionSubtype::Any);
    candidates.insert(candidates.end(), albums.begin(), albums.end());
    albums_.clear();
    for (const auto& album : candidates) {
        if (library.fetchAssetsInAssetCollection(album, kImagesOnly).count() >= 1)
            albums_.push_back(album);
    }
}

void ImagePickerPhotoLibraryAlbumsView::setInsets(const platform::EdgeInsets& insets) {
    insets_ = insets;
    tableView_->setContentInset(insets);
    // An inset alone does not move the content. With a top inset of 64 the offset becomes -64,
    // which puts the first row 64 points down; it also means that setting insets scrolls the list
    // back to its top.
    tableView_->setContentOffset({0, -insets.top});
}

void ImagePickerPhotoLibraryAlbumsView::layoutSubviews() {
    tableView_->setFrame(bounds());
}
