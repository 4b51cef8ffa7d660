#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"

namespace platform {
class Button;
}

// The news row with a play button in the middle of the picture.
class QVBookmarksNewsVideoTableViewCell final : public QVFeedNewsTableViewCell {
public:
    explicit QVBookmarksNewsVideoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::Button> playButton;

    void layoutSubviews() override;
};
