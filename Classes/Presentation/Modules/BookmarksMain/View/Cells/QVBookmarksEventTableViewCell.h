#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"

namespace platform {
class ImageView;
}

// The news row with the event overlay over the picture, shown until a load says otherwise.
class QVBookmarksEventTableViewCell final : public QVFeedNewsTableViewCell {
public:
    explicit QVBookmarksEventTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::ImageView> overlayView;

    void layoutSubviews() override;
};
