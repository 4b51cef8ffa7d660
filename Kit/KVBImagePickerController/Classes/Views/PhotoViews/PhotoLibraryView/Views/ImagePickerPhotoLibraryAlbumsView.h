#pragma once

#include "Platform/Device/PhotoAssetCollection.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <memory>
#include <vector>

namespace platform {
class PhotoLibraryChange;
class TableView;
} // namespace platform

class ImagePickerPhotoLibraryAlbumsViewDelegate;

// The album chooser: the camera roll and the member's albums that hold at least one photo, each
// with a round thumbnail (kept with the album), its name and count. Choosing a row reports the
// album. It reloads on every library change while it exists. Main thread only.
class ImagePickerPhotoLibraryAlbumsView : public platform::View {
public:
    static constexpr double kRowHeight = 57;
    static constexpr double kThumbnailSide = 80;

    ImagePickerPhotoLibraryAlbumsView();
    ~ImagePickerPhotoLibraryAlbumsView() override;

    std::shared_ptr<ImagePickerPhotoLibraryAlbumsViewDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoLibraryAlbumsViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::vector<std::shared_ptr<platform::PhotoAssetCollection>>& albums() const {
        return albums_;
    }
    const platform::EdgeInsets& insets() const { return insets_; }
    // The first row lands just below the top inset.
    void setInsets(const platform::EdgeInsets& insets);
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }

    // Fetches the albums again; the table is not reloaded.
    void reloadAlbums();
    void layoutSubviews() override;

private:
    class Adapter;

    std::weak_ptr<ImagePickerPhotoLibraryAlbumsViewDelegate> delegate_;
    std::vector<std::shared_ptr<platform::PhotoAssetCollection>> albums_;
    platform::EdgeInsets insets_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<Adapter> adapter_;
};
