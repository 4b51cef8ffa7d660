/*
 * Runs the crop area and the photo grid from one state. Taps and scrolls reach the adapter, which
 * hands them to the page, and the page turns them into a state that fixes how far the crop area is
 * pushed up. That offset only takes effect in layoutSubviews, so a state change asks for a layout,
 * and does it inside an animation when the area should slide. Opening an album makes the grid
 * report its first photo as if it had been tapped, which starts the image request.
 */
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryView.h"

#include "Kit/KVBImagePickerController/Classes/Categories/PHAsset+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButtonDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewDelegate.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

using State = ImagePickerPhotoLibraryView::AlbumContentsViewState;

namespace {

constexpr double kMaskInset = 5;
constexpr platform::Color kMaskColor = platform::Color::fromWhite(1, 0.9);

// Null when the fetch finds no such album. setAssetCollection takes null too and then shows an
// empty grid under an empty title.
std::shared_ptr<platform::PhotoAssetCollection> cameraRoll() {
    const auto rolls = platform::PhotoLibrary::shared().fetchAssetCollections(
        platform::PhotoAssetCollectionType::SmartAlbum,
        platform::PhotoAssetCollectionSubtype::SmartAlbumUserLibrary);
    return rolls.empty() ? nullptr : rolls.front();
}

} // namespace

// The delegate of the page's title, crop view and grid, owned by the page.
class ImagePickerPhotoLibraryView::Adapter
    : public KVBImagePickerDropDownButtonDelegate,
      public KVBImagePickerCropViewDelegate,
      public ImagePickerPhotoLibraryAlbumContentsViewDelegate {
public:
    explicit Adapter(ImagePickerPhotoLibraryView& page) : page_(page) {}

    void dropDownButtonPressed(KVBImagePickerDropDownButton& button) override {
        if (auto delegate = page_.delegate())
            delegate->imagePickerPhotoLibraryViewDropDownButtonDidSelect(page_, button.selected());
    }
    // Keeps the crop view's own crop rectangle, not the visible one passed in. Until the first
    // report the page's cropRect() is empty.
    void cropViewDidChangeVisibleRect(KVBImagePickerCropView& cropView,
                                      const platform::Rect&) override {
        page_.cropRect_ = cropView.cropRect();
    }
    void imagePickerPhotoLibraryAlbumContentsViewDidSelectAsset(
        ImagePickerPhotoLibraryAlbumContentsView&,
        const std::shared_ptr<platform::PhotoAsset>& asset) override {
        page_.setAsset(asset);
    }
    void
    imagePickerPhotoLibraryAlbumContentsViewDidScroll(ImagePickerPhotoLibraryAlbumContentsView&,
                                                      platform::ScrollView&) override {
        page_.albumContentsViewDidScroll();
    }
    void imagePickerPhotoLibraryAlbumContentsViewDidEndDraggingWillDecelerate(
        ImagePickerPhotoLibraryAlbumContentsView&, platform::ScrollView&,
        bool decelerate) override {
        page_.albumContentsViewDidEndDraggingWillDecelerate(decelerate);
    }

private:
    // A plain reference, so the adapter must not be called once the page is gone.
    ImagePickerPhotoLibraryView& page_;
};

// Opening the album waits until make_shared has returned, because it needs sharedView(), which has
// no owner to share while the constructor runs. No delegate can be set yet, so the first
// setInfoViewEnabled tells nobody; a caller reads infoViewEnabled() afterwards.
std::shared_ptr<ImagePickerPhotoLibraryView> ImagePickerPhotoLibraryView::create() {
    auto page = std::make_shared<ImagePickerPhotoLibraryView>();
    page->openCameraRoll();
    return page;
}

ImagePickerPhotoLibraryView::ImagePickerPhotoLibraryView()
    : adapter_(std::make_shared<Adapter>(*this)),
      albumContentsView_(std::make_shared<ImagePickerPhotoLibraryAlbumContentsView>()),
      cropContainerView_(std::make_shared<platform::View>()),
      cropView_(std::make_shared<KVBImagePickerCropView>()),
      maskView_(std::make_shared<KVBImagePickerMaskView>()),
      infoView_(std::make_shared<ImagePickerInfoView>()) {
    albumContentsView_->setDelegate(adapter_);
    cropView_->setDelegate(adapter_);
    cropView_->setBackgroundColor(platform::Color::blackColor());
    maskView_->setMaskInsets({kMaskInset, kMaskInset, kMaskInset, kMaskInset});
    maskView_->setMaskColor(kMaskColor);
    maskView_->setBlendMode(KVBImagePickerMaskView::kBlendModeDestinationOut);
    // The mask lies over the crop view and would otherwise take the touches meant for it.
    maskView_->setUserInteractionEnabled(false);
    infoView_->setTitle(QVLocalizedString("App does not have access to your photo gallery."));
    // The order of adding is the stacking order: the grid lowest, the crop area over it, the
    // information view on top of both.
    addSubview(albumContentsView_);
    cropContainerView_->addSubview(cropView_);
    cropContainerView_->addSubview(maskView_);
    addSubview(cropContainerView_);
    addSubview(infoView_);
}

// titleView() hands the button out, so it can outlive the page. Its delegate is cleared so that a
// later press does not reach the adapter's reference to a destroyed page.
ImagePickerPhotoLibraryView::~ImagePickerPhotoLibraryView() {
    if (titleDropDownButton_) titleDropDownButton_->setDelegate({});
}

void ImagePickerPhotoLibraryView::openCameraRoll() {
    auto& library = platform::PhotoLibrary::shared();
    if (library.authorizationStatus() == platform::MediaAuthorizationStatus::Authorized) {
        setInfoViewEnabled(false);
        setAssetCollection(cameraRoll());
        return;
    }
    setInfoViewEnabled(true);
    // The answer may take as long as the user does, so a weak reference is kept: waiting for it
    // does not keep a closed page alive.
    std::weak_ptr<ImagePickerPhotoLibraryView> weak =
        std::static_pointer_cast<ImagePickerPhotoLibraryView>(sharedView());
    library.requestAuthorization([weak](platform::MediaAuthorizationStatus status) {
        // The views are touched only on the main queue, whichever thread brings the answer.
        platform::DispatchQueue::main()->async([weak, status] {
            auto self = weak.lock();
            if (!self) return;
            auto roll = cameraRoll();
            self->setInfoViewEnabled(status != platform::MediaAuthorizationStatus::Authorized);
            self->setAssetCollection(roll);
        });
    });
}

// Made on first use. It takes over the album title and hidden state of that moment, because
// setInfoViewEnabled updates the button only if it already exists; openCameraRoll calls it before
// there is one.
std::shared_ptr<KVBImagePickerDropDownButton> ImagePickerPhotoLibraryView::titleDropDownButton() {
    if (!titleDropDownButton_) {
        titleDropDownButton_ = KVBImagePickerDropDownButton::create();
        titleDropDownButton_->setDelegate(adapter_);
        titleDropDownButton_->label()->setText(assetCollection_ ? assetCollection_->localizedTitle()
                                                                : std::string());
        titleDropDownButton_->label()->setTextColor(platform::Color::fromWhite(1.0 / 3));
        titleDropDownButton_->label()->setFont(platform::Font::systemFontOfSize(16));
        titleDropDownButton_->setHidden(infoViewEnabled_);
    }
    return titleDropDownButton_;
}

std::shared_ptr<platform::View> ImagePickerPhotoLibraryView::titleView() {
    auto button = titleDropDownButton();
    button->sizeToFit();
    return button;
}

void ImagePickerPhotoLibraryView::setAssetCollection(
    std::shared_ptr<platform::PhotoAssetCollection> album) {
    assetCollection_ = std::move(album);
    // With a non-empty album the grid reports its first photo during this call, so setAsset has
    // already run and begun a slide when the next line is reached. The Expanded state at the end
    // then overrides it and puts the grid at its top.
    albumContentsView_->setAssetCollection(assetCollection_);
    auto button = titleDropDownButton();
    button->label()->setText(assetCollection_ ? assetCollection_->localizedTitle() : std::string());
    button->setSelected(false);
    button->sizeToFit();
    setAlbumContentsViewState(State::Expanded);
}

void ImagePickerPhotoLibraryView::setAsset(std::shared_ptr<platform::PhotoAsset> asset) {
    asset_ = std::move(asset);
    setAlbumContentsViewState(State::Expanding);
    const auto screen = platform::Screen::mainScreen();
    // Points times scale gives pixels: a screen 375 points wide at scale 2 asks for 750 by 750,
    // enough to fill the square crop area sharply.
    const double side = screen->bounds().width() * screen->scale();
    // image() stays empty until the new photo arrives, so nobody takes the earlier photo for the
    // current one. The crop view goes on showing its old picture meanwhile.
    image_.reset();
    std::weak_ptr<ImagePickerPhotoLibraryView> weak =
        std::static_pointer_cast<ImagePickerPhotoLibraryView>(sharedView());
    auto requested = asset_;
    PHAssetKVBImagePickerAdditions::kvb_imagepicker_requestImageWithSizeContentModeResultHandler(
        requested, {side, side}, platform::ImageContentMode::AspectFill,
        [weak, requested](std::optional<platform::Image> image) {
            auto self = weak.lock();
            // The photo of an earlier choice arrives too late to be shown.
            if (!self || self->asset_ != requested) return;
            self->image_ = image;
            self->cropView_->setImage(image);
        });
}

// Asks for the chosen photo at full size. With no photo chosen the block is not called at all, so
// a caller must not wait for it. The request does not refer to the page: the result is still
// delivered if the page has gone or another photo has been chosen since.
void ImagePickerPhotoLibraryView::fetchOriginalImageWithCompletionBlock(ImageBlock block) {
    if (!asset_) return;
    PHAssetKVBImagePickerAdditions::kvb_imagepicker_requestImageWithSizeContentModeResultHandler(
        asset_, platform::ImageManager::kMaximumSize, platform::ImageContentMode::AspectFill,
        [block = std::move(block)](std::optional<platform::Image> image) {
            if (block) block(std::move(image));
        });
}

void ImagePickerPhotoLibraryView::setInfoViewEnabled(bool enabled) {
    infoViewEnabled_ = enabled;
    infoView_->setHidden(!enabled);
    if (titleDropDownButton_) titleDropDownButton_->setHidden(enabled);
    if (auto delegate = this->delegate())
        delegate->imagePickerPhotoViewInfoViewEnabled(*this, enabled);
}

void ImagePickerPhotoLibraryView::setBottomInset(double inset) {
    bottomInset_ = inset;
    infoView_->setVerticalContentOffset(-inset);
    // Reads the insets back first so that the top one, set by layoutSubviews, survives.
    platform::EdgeInsets insets = albumContentsView_->insets();
    insets.bottom = inset;
    albumContentsView_->setInsets(insets);
    setNeedsLayout();
}

void ImagePickerPhotoLibraryView::setShowMask(bool show) {
    showMask_ = show;
    maskView_->setHidden(!show);
}

// Measured in the page and not in the grid, whose own coordinates move as it scrolls. 0 is the
// page's top edge and a negative value lies above it.
double ImagePickerPhotoLibraryView::fingerY() const {
    auto grid = albumContentsView_->scrollView();
    return grid->pan().locationInView(*this).y;
}

// Sets the state and the crop area's offset, from 0 (fully shown) to minus its height (just off
// the top) or beyond while following. Only Expanded, Collapsed and Collapsing may also move the
// grid. Before the first layout the height is 0; layoutSubviews then makes up for it.
void ImagePickerPhotoLibraryView::setAlbumContentsViewState(AlbumContentsViewState state) {
    state_ = state;
    auto grid = albumContentsView_->scrollView();
    const double height = cropContainerView_->frame().height();
    const auto moveGridTo = [&grid](double y) {
        grid->setContentOffset({grid->contentOffset().x, y});
    };
    std::weak_ptr<ImagePickerPhotoLibraryView> weak =
        std::static_pointer_cast<ImagePickerPhotoLibraryView>(sharedView());
    switch (state) {
    case State::Expanded:
        moveGridTo(-height);
        cropContainerViewOffset_ = 0;
        break;
    case State::Collapsed:
        cropContainerViewOffset_ = -height;
        moveGridTo(0);
        break;
    case State::Dragging:
        // Keeps the area's lower edge at the finger. With a height of 320 and the finger at 250
        // the offset is -70, so the edge lies at 250. A finger above the page, at -10, would give
        // 330, which is cut to 320: the area stops just off the top.
        cropContainerViewOffset_ = -std::min(height - fingerY(), height);
        break;
    case State::Collapsing:
        cropContainerViewOffset_ = -height;
        // The layout must be marked as needed first, or layoutIfNeeded in the animation would have
        // nothing to do and the area would jump later.
        setNeedsLayout();
        View::animate(
            kSlideDuration, 0, platform::AnimationOptions::CurveEaseIn,
            [this, &grid] {
                layoutIfNeeded();
                // Brings the first row up to the top together with the area. A grid already
                // scrolled further stays where it is.
                if (grid->contentOffset().y < 0)
                    grid->setContentOffset({grid->contentOffset().x, 0});
            },
            [weak](bool) {
                // Writes the state directly: going through the setter would send the grid back to
                // 0 and lose the place the user had scrolled to.
                if (auto self = weak.lock()) self->state_ = State::Collapsed;
            });
        break;
    case State::Following: {
        // Places the area's lower edge at the top of the grid's content. With a height of 320, a
        // grid offset of -200 gives -120, so the edge lies at 200. At -350, pulled past the top,
        // it gives 30, which becomes 0 and ends the following as Expanded.
        double offset = -grid->contentOffset().y - height;
        if (offset > 0) {
            offset = 0;
            state_ = State::Expanded;
        }
        cropContainerViewOffset_ = offset;
        break;
    }
    // Slides the area back over the grid without scrolling the grid, so the chosen photo's row
    // keeps its place. The end again writes the state directly, since the setter's Expanded would
    // scroll to the top.
    case State::Expanding:
        cropContainerViewOffset_ = 0;
        setNeedsLayout();
        View::animate(
            kSlideDuration, 0, platform::AnimationOptions::CurveEaseIn,
            [this] { layoutIfNeeded(); },
            [weak](bool) {
                if (auto self = weak.lock()) self->state_ = State::Expanded;
            });
        break;
    }
    setNeedsLayout();
}

void ImagePickerPhotoLibraryView::albumContentsViewDidScroll() {
    auto grid = albumContentsView_->scrollView();
    const double height = cropContainerView_->frame().height();
    const double contentHeight = grid->contentSize().height;
    // Content that fits the grid has nothing to scroll away under the area, so the area simply
    // rides on the grid, whatever the state was.
    if (contentHeight != 0 && grid->bounds().height() >= contentHeight) {
        setAlbumContentsViewState(State::Following);
    } else if ((state_ == State::Expanded || state_ == State::Dragging) && grid->isDragging() &&
               !grid->isDecelerating() && height - fingerY() > 0) {
        setAlbumContentsViewState(State::Dragging);
    } else if ((state_ == State::Collapsed || state_ == State::Following) &&
               (grid->isDragging() || grid->isDecelerating()) && grid->contentOffset().y < 0) {
        setAlbumContentsViewState(State::Following);
    }
}

void ImagePickerPhotoLibraryView::albumContentsViewDidEndDraggingWillDecelerate(bool decelerate) {
    auto grid = albumContentsView_->scrollView();
    if (state_ == State::Dragging) {
        // A finger moving down at release lets the area go back to the grid's position. Otherwise
        // it goes off the top: by a slide if part of it still shows, at once if the finger was at
        // or above the page's top, where it is already off.
        if (grid->pan().velocityInView(this).y > 0)
            setAlbumContentsViewState(State::Following);
        else if (fingerY() > 0)
            setAlbumContentsViewState(State::Collapsing);
        else
            setAlbumContentsViewState(State::Collapsed);
    } else if (state_ == State::Following && !decelerate) {
        setAlbumContentsViewState(State::Following);
    }
}

void ImagePickerPhotoLibraryView::layoutSubviews() {
    const platform::Rect area = bounds();
    albumContentsView_->setFrame(area);
    infoView_->setFrame(area);
    // A square as wide as the page, moved up by the current offset. The crop view and mask fill it
    // and so travel with it.
    cropContainerView_->setFrame({0, cropContainerViewOffset_, area.width(), area.width()});
    cropView_->setFrame(cropContainerView_->bounds());
    maskView_->setFrame(cropContainerView_->bounds());
    platform::EdgeInsets insets = albumContentsView_->insets();
    const double previousTop = insets.top;
    // The top inset leaves room for the area above the first row, which at rest lies at a grid
    // offset of minus this height.
    insets.top = cropContainerView_->frame().height();
    insets.bottom = bottomInset_;
    albumContentsView_->setInsets(insets);
    // The album may come before the crop frame has its size: the expanded grid's first row then
    // lay under the frame, where a finger reaches the frame instead of the photos.
    if (state_ == State::Expanded && insets.top != previousTop) {
        auto grid = albumContentsView_->scrollView();
        grid->setContentOffset({grid->contentOffset().x, -insets.top});
    }
}
