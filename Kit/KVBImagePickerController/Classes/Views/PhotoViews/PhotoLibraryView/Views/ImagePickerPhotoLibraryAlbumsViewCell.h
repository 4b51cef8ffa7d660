#pragma once

#include "Platform/UI/TableViewCell.h"

// A row of the album list: a round thumbnail on the left, the album's name above its count. Its
// tag holds the row whose thumbnail it shows or waits for (-1 at first). Dimmed while touched.
class ImagePickerPhotoLibraryAlbumsViewCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ImagePickerPhotoLibraryAlbumsViewCell";

    explicit ImagePickerPhotoLibraryAlbumsViewCell(std::string reuseIdentifier = kReuseIdentifier);

    void setSelectedAnimated(bool selected, bool animated) override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void layoutSubviews() override;

private:
    void dim();
};
