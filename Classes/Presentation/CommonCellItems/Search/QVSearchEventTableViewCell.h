#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCell.h"

namespace platform {
class ImageView;
}

// The plain result row with the event overlay image over the photo once a photo has loaded.
class QVSearchEventTableViewCell final : public QVSearchOtherTableViewCell {
public:
    explicit QVSearchEventTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::ImageView> overlayView;

    void layoutSubviews() override;
};
