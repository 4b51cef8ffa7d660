#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A suggestion row: its title, and a small square picture at the right end when it has one.
class QVTablePickerViewCell final : public platform::TableViewCell {
public:
    static constexpr double kSideInset = 16;
    static constexpr double kThumbnailInset = 10;

    QVTablePickerViewCell(platform::TableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ImageView>& thumbnailImageView() const {
        return thumbnailImageView_;
    }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> thumbnailImageView_;
};
