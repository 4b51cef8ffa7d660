#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCell.h"

namespace platform {
class ImageView;
}

// The plain result row with a dark sky-blue veil over the photo once a photo has loaded.
class QVSearchSyndicateTableViewCell final : public QVSearchOtherTableViewCell {
public:
    explicit QVSearchSyndicateTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> overlayView;

    void layoutSubviews() override;
};
