#pragma once

#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/ImagePickerPhotoViewAttributes.h"
#include "Platform/Device/PhotoAsset.h"
#include "Platform/Device/PhotoAssetCollection.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <optional>

class ImagePickerInfoView;
class ImagePickerPhotoLibraryAlbumContentsView;
class ImagePickerPhotoLibraryViewDelegate;
class KVBImagePickerCropView;
class KVBImagePickerDropDownButton;
class KVBImagePickerMaskView;

// The library page of the photo picker: a square crop area at the top showing the chosen photo
// under the optional round mask, over the grid of the album's photos. Scrolling the grid up pushes
// the crop area off the top, following the finger or riding on the grid; choosing a photo slides
// it back. Its title is the album's drop-down. Without permission the information view covers it.
// A photo that arrives after another was chosen is dropped. Main thread only.
class ImagePickerPhotoLibraryView : public platform::View, public ImagePickerPhotoViewAttributes {
public:
    enum class AlbumContentsViewState : uint64_t {
        Expanded = 0,
        Collapsed = 1,
        Dragging = 2,
        Collapsing = 3,
        Following = 4,
        Expanding = 5,
    };

    static constexpr double kSlideDuration = 0.1;

    // Builds the page and opens the camera roll, asking for permission first when it must.
    static std::shared_ptr<ImagePickerPhotoLibraryView> create();
    // For make_shared only.
    ImagePickerPhotoLibraryView();
    ~ImagePickerPhotoLibraryView() override;

    std::shared_ptr<ImagePickerPhotoLibraryViewDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoLibraryViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::PhotoAssetCollection>& assetCollection() const {
        return assetCollection_;
    }
    void setAssetCollection(std::shared_ptr<platform::PhotoAssetCollection> album);
    const std::shared_ptr<platform::PhotoAsset>& asset() const { return asset_; }
    void setAsset(std::shared_ptr<platform::PhotoAsset> asset);
    void setInfoViewEnabled(bool enabled);
    AlbumContentsViewState albumContentsViewState() const { return state_; }
    void setAlbumContentsViewState(AlbumContentsViewState state);
    double cropContainerViewOffset() const { return cropContainerViewOffset_; }

    std::shared_ptr<KVBImagePickerDropDownButton> titleDropDownButton();
    const std::shared_ptr<ImagePickerPhotoLibraryAlbumContentsView>& albumContentsView() const {
        return albumContentsView_;
    }
    const std::shared_ptr<platform::View>& cropContainerView() const { return cropContainerView_; }
    const std::shared_ptr<KVBImagePickerCropView>& cropView() const { return cropView_; }
    const std::shared_ptr<KVBImagePickerMaskView>& maskView() const { return maskView_; }
    const std::shared_ptr<ImagePickerInfoView>& infoView() const { return infoView_; }

    void fetchOriginalImageWithCompletionBlock(ImageBlock block) override;
    std::string title() const override { return "Library"; }
    std::shared_ptr<platform::View> titleView() override;
    std::optional<platform::Image> image() const override { return image_; }
    std::optional<platform::Rect> cropRect() const override { return cropRect_; }
    bool translucentTabBar() const override { return true; }
    bool infoViewEnabled() const override { return infoViewEnabled_; }
    double bottomInset() const override { return bottomInset_; }
    void setBottomInset(double inset) override;
    bool showMask() const override { return showMask_; }
    void setShowMask(bool show) override;

    void layoutSubviews() override;

private:
    class Adapter;

    void openCameraRoll();
    void albumContentsViewDidScroll();
    void albumContentsViewDidEndDraggingWillDecelerate(bool decelerate);
    // Where the finger is in the page, along y.
    double fingerY() const;

    std::weak_ptr<ImagePickerPhotoLibraryViewDelegate> delegate_;
    std::shared_ptr<platform::PhotoAssetCollection> assetCollection_;
    std::shared_ptr<platform::PhotoAsset> asset_;
    std::optional<platform::Image> image_;
    std::optional<platform::Rect> cropRect_;
    bool infoViewEnabled_ = false;
    bool showMask_ = false;
    double bottomInset_ = 0;
    AlbumContentsViewState state_ = AlbumContentsViewState::Expanded;
    double cropContainerViewOffset_ = 0;
    std::shared_ptr<Adapter> adapter_;
    std::shared_ptr<KVBImagePickerDropDownButton> titleDropDownButton_;
    std::shared_ptr<ImagePickerPhotoLibraryAlbumContentsView> albumContentsView_;
    std::shared_ptr<platform::View> cropContainerView_;
    std::shared_ptr<KVBImagePickerCropView> cropView_;
    std::shared_ptr<KVBImagePickerMaskView> maskView_;
    std::shared_ptr<ImagePickerInfoView> infoView_;
};
