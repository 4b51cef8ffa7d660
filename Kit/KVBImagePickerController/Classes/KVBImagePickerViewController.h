#pragma once

#include "Platform/UI/Rect.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/ViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class BarButtonItem;
class Image;
class PhotoAssetCollection;
class View;
} // namespace platform

class ImagePickerPhotoCameraView;
class ImagePickerPhotoLibraryAlbumsView;
class ImagePickerPhotoLibraryView;
class ImagePickerPhotoViewAttributes;
class ImagePickerPhotoViewsContainer;
class ImagePickerTabBar;
class KVBImagePickerViewControllerDelegate;

// The photo picker's one screen: the library page and the camera page side by side in a paged
// container, a tab bar along the bottom to switch them, Cancel on the left of the navigation bar
// and, while the page shows a photo it may take, Done on the right. The library page's title
// slides the album list down from the top. Done cuts the page's full-size photo to the crop frame
// (then scales the cut to the fit width, when one is set) on a high-priority queue and hands it to
// the delegate on the main queue; a tap while that runs is ignored. Main thread only.
class KVBImagePickerViewController : public platform::ViewController {
public:
    static constexpr double kTabBarHeight = 44;
    static constexpr double kAlbumsSlideDuration = 0.25;

    KVBImagePickerViewController();
    ~KVBImagePickerViewController() override;

    std::shared_ptr<KVBImagePickerViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<KVBImagePickerViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // Only the width counts; a width of zero leaves the photo at its own scale.
    platform::Size imageSize() const { return imageSize_; }
    void setImageSize(platform::Size size) { imageSize_ = size; }
    bool showMask() const { return showMask_; }
    // Passed on to both pages once they exist.
    void setShowMask(bool show);
    double tabBarHeight() const { return kTabBarHeight; }

    const std::shared_ptr<ImagePickerPhotoViewsContainer>& photoViewsContainer() const {
        return photoViewsContainer_;
    }
    const std::shared_ptr<ImagePickerPhotoLibraryView>& photoLibraryView() const {
        return photoLibraryView_;
    }
    const std::shared_ptr<ImagePickerPhotoCameraView>& photoCameraView() const {
        return photoCameraView_;
    }
    const std::shared_ptr<platform::View>& photoLibraryAlbumsViewContainer() const {
        return photoLibraryAlbumsViewContainer_;
    }
    const std::shared_ptr<ImagePickerPhotoLibraryAlbumsView>& photoLibraryAlbumsView() const {
        return photoLibraryAlbumsView_;
    }
    const std::shared_ptr<ImagePickerTabBar>& tabBar() const { return tabBar_; }
    const std::shared_ptr<platform::BarButtonItem>& cancelBarButtonItem() const {
        return cancelBarButtonItem_;
    }
    const std::shared_ptr<platform::BarButtonItem>& saveBarButtonItem() const {
        return saveBarButtonItem_;
    }
    // True from a Done tap that found a photo until the delegate had it.
    bool isProcessing() const { return processing_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Both do nothing when the list already is where they would put it.
    void showPhotoLibraryAlbums();
    void hidePhotoLibraryAlbums();
    void cancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void saveButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void processOriginalImage(const platform::Image& image, const platform::Rect& cropRect);

private:
    class Adapter;

    std::shared_ptr<KVBImagePickerViewController> sharedSelf();
    // The page at an index of the container; none past the last.
    ImagePickerPhotoViewAttributes* pageAt(uint64_t index) const;
    void setSaveButtonShown(bool shown);
    // Done shows while the page has a photo and no information view.
    void showSaveButtonForPage(uint64_t index);
    void showTitleViewOfPage(uint64_t index);
    void pageDidSelect(uint64_t index);
    void pageInfoViewChanged();
    void cameraStateChanged();
    void albumDidSelect(const std::shared_ptr<platform::PhotoAssetCollection>& album);
    void tabDidSelect(uint64_t index);
    void deliver(const platform::Image& image);

    std::weak_ptr<KVBImagePickerViewControllerDelegate> delegate_;
    platform::Size imageSize_;
    bool showMask_ = true;
    bool processing_ = false;
    std::shared_ptr<Adapter> adapter_;
    std::shared_ptr<ImagePickerPhotoViewsContainer> photoViewsContainer_;
    std::shared_ptr<ImagePickerPhotoLibraryView> photoLibraryView_;
    std::shared_ptr<ImagePickerPhotoCameraView> photoCameraView_;
    std::shared_ptr<platform::View> photoLibraryAlbumsViewContainer_;
    std::shared_ptr<ImagePickerPhotoLibraryAlbumsView> photoLibraryAlbumsView_;
    std::shared_ptr<ImagePickerTabBar> tabBar_;
    std::shared_ptr<platform::BarButtonItem> cancelBarButtonItem_;
    std::shared_ptr<platform::BarButtonItem> saveBarButtonItem_;
};
