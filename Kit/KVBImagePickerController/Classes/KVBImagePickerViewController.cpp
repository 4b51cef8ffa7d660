/*
 * Runs the picker's screen. Loading builds the two pages, the paged container, the tab bar and the
 * hidden holder of the album list; their events come in through one adapter, which turns them into
 * calls on the controller. Those calls keep the tab, the title view and the Done button in step
 * with the page. Done asks the page for its photo, cuts and scales it on a background queue and
 * returns to the main queue to deliver it. One flag, read and written on the main thread, keeps
 * two photos from being processed at once.
 */
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewController.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerCrop.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewControllerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoCameraView/ImagePickerPhotoCameraViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainer.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViewsContainer/ImagePickerPhotoViewsContainerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBar.h"
#include "Kit/KVBImagePickerController/Classes/Views/TabBar/ImagePickerTabBarDelegate.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/View.h"

namespace {

constexpr double kTabTitleFontSize = 13;
constexpr platform::Color kLightGray = platform::Color::fromWhite(2.0 / 3);
constexpr platform::Color kDarkGray = platform::Color::fromWhite(1.0 / 3);

} // namespace

// The delegate of the pages, the container, the album list and the tab bar, owned by the
// controller.
class KVBImagePickerViewController::Adapter : public ImagePickerPhotoViewsContainerDelegate,
                                              public ImagePickerPhotoLibraryViewDelegate,
                                              public ImagePickerPhotoCameraViewDelegate,
                                              public ImagePickerPhotoLibraryAlbumsViewDelegate,
                                              public ImagePickerTabBarDelegate {
public:
    // A plain reference, because the controller owns this object and an owning pointer back would
    // keep both alive for good.
    explicit Adapter(KVBImagePickerViewController& controller) : controller_(controller) {}

    void imagePickerPhotoViewsContainerPhotoViewDidSelectAtIndex(ImagePickerPhotoViewsContainer&,
                                                                 uint64_t index) override {
        controller_.pageDidSelect(index);
    }
    // Neither the page nor the flag is passed on; the controller asks the selected page instead.
    void imagePickerPhotoViewInfoViewEnabled(ImagePickerPhotoViewAttributes&, bool) override {
        controller_.pageInfoViewChanged();
    }
    void imagePickerPhotoLibraryViewDropDownButtonDidSelect(ImagePickerPhotoLibraryView&,
                                                            bool selected) override {
        if (selected)
            controller_.showPhotoLibraryAlbums();
        else
            controller_.hidePhotoLibraryAlbums();
    }
    void imagePickerPhotoCameraViewStateChanged(ImagePickerPhotoCameraView&,
                                                ImagePickerPhotoCameraViewState) override {
        controller_.cameraStateChanged();
    }
    void imagePickerPhotoLibraryAlbumsViewDidSelectAssetCollection(
        ImagePickerPhotoLibraryAlbumsView&,
        const std::shared_ptr<platform::PhotoAssetCollection>& album) override {
        controller_.albumDidSelect(album);
    }
    void imagePickerTabBarItemAtIndexSelected(ImagePickerTabBar&, uint64_t index) override {
        controller_.tabDidSelect(index);
    }

private:
    KVBImagePickerViewController& controller_;
};

KVBImagePickerViewController::KVBImagePickerViewController()
    : adapter_(std::make_shared<Adapter>(*this)) {
    // No page exists yet, so this only sets the flag, which viewDidLoad hands to the pages when it
    // makes them.
    setShowMask(true);
}

KVBImagePickerViewController::~KVBImagePickerViewController() = default;

std::shared_ptr<KVBImagePickerViewController> KVBImagePickerViewController::sharedSelf() {
    return std::static_pointer_cast<KVBImagePickerViewController>(sharedController());
}

void KVBImagePickerViewController::setShowMask(bool show) {
    showMask_ = show;
    if (photoLibraryView_) photoLibraryView_->setShowMask(show);
    if (photoCameraView_) photoCameraView_->setShowMask(show);
}

// The indexes follow the order in which the pages are given to the container and the tab bar; all
// three must change together. The pointer does not own the page, and it is null for 0 and 1 as
// well until the view has loaded.
ImagePickerPhotoViewAttributes* KVBImagePickerViewController::pageAt(uint64_t index) const {
    if (index == 0) return photoLibraryView_.get();
    if (index == 1) return photoCameraView_.get();
    return nullptr;
}

void KVBImagePickerViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto self = sharedSelf();
    cancelBarButtonItem_ = platform::BarButtonItem::createWithImage(
        KVBImagePickerBundle::kvb_imagepicker_bundledImage("KVBImagePickerIconTopCancel"),
        platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self,
                                          &KVBImagePickerViewController::cancelButtonPressed));
    navigationItem()->setLeftBarButtonItem(cancelBarButtonItem_);
    saveBarButtonItem_ = platform::BarButtonItem::createWithImage(
        KVBImagePickerBundle::kvb_imagepicker_bundledImage("KVBImagePickerIconTopDone"),
        platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &KVBImagePickerViewController::saveButtonPressed));
    // Done is made here but stays off the bar until a page reports something to take; Cancel is
    // there from the start.
    navigationItem()->setRightBarButtonItem(nullptr);

    auto root = view();
    root->setBackgroundColor(platform::Color::whiteColor());

    // The pages come first, because the title view, the container and the tab titles below are all
    // taken from them.
    photoLibraryView_ = ImagePickerPhotoLibraryView::create();
    photoLibraryView_->setDelegate(adapter_);
    // A starting value; the first layout replaces it with one that includes the top guide.
    photoLibraryView_->setBottomInset(kTabBarHeight);
    photoLibraryView_->setShowMask(showMask_);
    root->addSubview(photoLibraryView_);
    photoCameraView_ = ImagePickerPhotoCameraView::create();
    photoCameraView_->setDelegate(adapter_);
    photoCameraView_->setBottomInset(kTabBarHeight);
    photoCameraView_->setShowMask(showMask_);
    root->addSubview(photoCameraView_);
    showTitleViewOfPage(0);

    photoViewsContainer_ = std::make_shared<ImagePickerPhotoViewsContainer>();
    photoViewsContainer_->setDelegate(adapter_);
    photoViewsContainer_->setViews({photoLibraryView_, photoCameraView_});
    photoViewsContainer_->setSelectedIndex(0);
    root->addSubview(photoViewsContainer_);

    tabBar_ = std::make_shared<ImagePickerTabBar>();
    tabBar_->setDelegate(adapter_);
    tabBar_->setBackgroundColor(kLightGray.withAlpha(0.97));
    std::vector<ImagePickerTabBarItem> items;
    // Titles are read in page order, so a tab's index is also the index of its page.
    for (const ImagePickerPhotoViewAttributes* page : {pageAt(0), pageAt(1)}) {
        ImagePickerTabBarItem item;
        item.title = page->title();
        item.font = platform::Font::systemFontOfSize(kTabTitleFontSize);
        item.normalTitleColor = kDarkGray.withAlpha(0.3);
        item.selectedTitleColor = kDarkGray;
        items.push_back(std::move(item));
    }
    tabBar_->setItems(std::move(items));
    tabBar_->setSelectedIndex(0);
    root->addSubview(tabBar_);

    // Added last so that the album list covers everything else.
    photoLibraryAlbumsViewContainer_ = std::make_shared<platform::View>();
    // Hidden while there is no list, since it spans the whole view and lies above the pages and
    // the tab bar.
    photoLibraryAlbumsViewContainer_->setHidden(true);
    root->addSubview(photoLibraryAlbumsViewContainer_);
}

void KVBImagePickerViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const platform::Rect bounds = view()->bounds();
    const double top = topLayoutGuide().length;
    // With a top guide of 64 the inset is 44 + 64 = 108.
    photoLibraryView_->setBottomInset(kTabBarHeight + top);
    photoCameraView_->setBottomInset(kTabBarHeight + top);
    photoLibraryAlbumsViewContainer_->setFrame({0, 0, bounds.width(), bounds.height()});
    // The container takes the full height and the tab bar lies over its lower end: in a view 667
    // high the bar starts at 623. The bottom insets tell the pages about the covered strip.
    photoViewsContainer_->setFrame(photoLibraryAlbumsViewContainer_->frame());
    tabBar_->setFrame({0, bounds.height() - kTabBarHeight, bounds.width(), kTabBarHeight});
    // This is the list's open position, set again on each layout while a list exists, for instance
    // after a size change.
    if (photoLibraryAlbumsView_) {
        photoLibraryAlbumsView_->setFrame(photoLibraryAlbumsViewContainer_->bounds());
        photoLibraryAlbumsView_->setInsets({top, 0, 0, 0});
    }
}

void KVBImagePickerViewController::showPhotoLibraryAlbums() {
    // The pointer doubles as the open flag: it is set here and cleared only when the closing slide
    // has ended.
    if (photoLibraryAlbumsView_) return;
    photoLibraryAlbumsView_ = std::make_shared<ImagePickerPhotoLibraryAlbumsView>();
    photoLibraryAlbumsView_->setDelegate(adapter_);
    photoLibraryAlbumsViewContainer_->addSubview(photoLibraryAlbumsView_);
    photoLibraryAlbumsViewContainer_->setHidden(false);
    // Layout has to run before the list is moved. It sizes the holder and sets the list's top
    // inset, but it also puts the list in its open position, so a later pass would undo the
    // starting frame below.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    const platform::Rect holder = photoLibraryAlbumsViewContainer_->bounds();
    // One full height above the holder: with a height of 667 the list slides from -667 to 0.
    photoLibraryAlbumsView_->setFrame({0, -holder.height(), holder.width(), holder.height()});
    platform::View::animate(kAlbumsSlideDuration,
                            [list = photoLibraryAlbumsView_, holder] { list->setFrame(holder); });
}

void KVBImagePickerViewController::hidePhotoLibraryAlbums() {
    if (!photoLibraryAlbumsView_) return;
    const platform::Rect holder = photoLibraryAlbumsViewContainer_->bounds();
    // Held weakly so that a running slide does not keep the screen alive after it is dismissed.
    std::weak_ptr<KVBImagePickerViewController> weak = sharedSelf();
    platform::View::animate(
        kAlbumsSlideDuration,
        [list = photoLibraryAlbumsView_, holder] {
            list->setFrame({0, -holder.height(), holder.width(), holder.height()});
        },
        [weak](bool) {
            // A second hide during the slide starts another animation; whichever ends first
            // removes the list, and the other finds the pointer empty and stops here.
            auto self = weak.lock();
            if (!self || !self->photoLibraryAlbumsView_) return;
            self->photoLibraryAlbumsViewContainer_->setHidden(true);
            self->photoLibraryAlbumsView_->removeFromSuperview();
            self->photoLibraryAlbumsView_.reset();
        });
}

void KVBImagePickerViewController::cancelButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    // The delegate is not told of a cancel. Without a navigation controller nothing happens.
    if (auto navigation = navigationController()) navigation->dismissViewControllerAnimated(true);
}

void KVBImagePickerViewController::saveButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (processing_) return;
    // The photo comes from the page the container shows at the time of the tap.
    auto* page = pageAt(photoViewsContainer_->selectedIndex());
    if (!page) return;
    std::weak_ptr<KVBImagePickerViewController> weak = sharedSelf();
    // The page stays alive until its photo arrives, whatever happens to the screen meanwhile.
    std::shared_ptr<platform::View> keptPage = photoLibraryView_;
    // The page pointer does not own anything, so the completion block also holds the matching
    // view, which keeps that pointer valid.
    if (page != pageAt(0)) keptPage = photoCameraView_;
    page->fetchOriginalImageWithCompletionBlock(
        [weak, keptPage, page](std::optional<platform::Image> image) {
            // Checked again because the flag is set only once a photo has arrived: two taps can
            // both be waiting, and a photo that comes in while another is being processed is
            // dropped.
            auto self = weak.lock();
            if (!image || !self || self->processing_) return;
            // Read when the photo arrives, not at the tap. Without a crop rectangle nothing is
            // processed and the flag stays clear.
            const auto cropRect = page->cropRect();
            if (!cropRect) return;
            self->processOriginalImage(*image, *cropRect);
        });
}

void KVBImagePickerViewController::processOriginalImage(const platform::Image& image,
                                                        const platform::Rect& cropRect) {
    processing_ = true;
    auto self = sharedSelf();
    // Copied on the main thread, so the background block reads no member of the controller and a
    // later change of the fit size does not touch this photo.
    const double fitWidth = imageSize_.width;
    platform::DispatchQueue::global(platform::QueuePriority::High)
        ->async([self, image, cropRect, fitWidth] {
            // Cut first, then fit: a zoomed-in cut is as wide as the fit width too.
            std::optional<platform::Image> cropped =
                KVBImagePickerCrop::kvb_imagepicker_cropWithAbsoluteRect(image, cropRect);
            const platform::Size whole = image.size();
            // Held to the unit square, as the cut itself is held to the image, so that the shape
            // worked out here belongs to the part really cut. For a 4000 by 3000 photo and a cut
            // of half its width and half its height, cutWidth is 2000; a fit width of 600 then
            // gives a height of 600 * 0.5 * 3000 / 2000 = 450.
            const platform::Rect cut = cropRect.intersection({0, 0, 1, 1});
            const double cutWidth = cut.width() * whole.width;
            // The cut's shape comes from the crop frame, not from its whole pixels.
            if (cropped && fitWidth > 0 && cutWidth > 0)
                cropped = cropped->resizedToSize(
                    {fitWidth, fitWidth * cut.height() * whole.height / cutWidth});
            // Moved on, so that the controller is released on the main thread.
            platform::DispatchQueue::main()->async([self = std::move(self), cropped] {
                // Cleared even if the cut gave nothing, or later Done taps would be ignored. It is
                // cleared before the delivery, so the delegate already sees the controller as
                // idle.
                self->processing_ = false;
                if (cropped) self->deliver(*cropped);
            });
        });
}

void KVBImagePickerViewController::deliver(const platform::Image& image) {
    // The delegate is held weakly; if it has gone, the photo is dropped. The local pointer keeps
    // it alive during the call.
    if (auto delegate = this->delegate())
        delegate->imagePickerControllerDidSelectImage(*this, image);
}

// The same button goes on and off the bar, so viewDidLoad must have made it before this can show
// it.
void KVBImagePickerViewController::setSaveButtonShown(bool shown) {
    navigationItem()->setRightBarButtonItem(shown ? saveBarButtonItem_ : nullptr);
}

// An index without a page leaves the present title view in place.
void KVBImagePickerViewController::showTitleViewOfPage(uint64_t index) {
    if (auto* page = pageAt(index)) navigationItem()->setTitleView(page->titleView());
}

// The way in for a swipe: the container has already moved, so only the tab bar, the title and Done
// have to follow.
void KVBImagePickerViewController::pageDidSelect(uint64_t index) {
    tabBar_->setSelectedIndex(index);
    showTitleViewOfPage(index);
    showSaveButtonForPage(index);
}

void KVBImagePickerViewController::showSaveButtonForPage(uint64_t index) {
    const auto* page = pageAt(index);
    setSaveButtonShown(page && page->image() && !page->infoViewEnabled());
}

// The selected page decides, whichever page reported, so an information view on the hidden page
// does not take Done away.
void KVBImagePickerViewController::pageInfoViewChanged() {
    const auto* page = pageAt(photoViewsContainer_->selectedIndex());
    setSaveButtonShown(!(page && page->infoViewEnabled()));
}

// The reported state is not read; what counts is whether the camera page holds a photo now.
void KVBImagePickerViewController::cameraStateChanged() {
    setSaveButtonShown(photoCameraView_ && photoCameraView_->image());
}

// Choosing an album closes the list with the same slide as the drop-down button.
void KVBImagePickerViewController::albumDidSelect(
    const std::shared_ptr<platform::PhotoAssetCollection>& album) {
    photoLibraryView_->setAssetCollection(album);
    showTitleViewOfPage(0);
    hidePhotoLibraryAlbums();
}

// The way in for a tap on the bar: here the container has to be moved to the page.
void KVBImagePickerViewController::tabDidSelect(uint64_t index) {
    photoViewsContainer_->setSelectedIndex(index);
    showTitleViewOfPage(index);
    // As a swipe does, so that Done never shows for a page without a photo.
    showSaveButtonForPage(index);
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}
