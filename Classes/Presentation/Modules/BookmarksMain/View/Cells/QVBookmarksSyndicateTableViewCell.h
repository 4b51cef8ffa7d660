#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"

// The news row with a blue veil over the picture once a picture has come.
class QVBookmarksSyndicateTableViewCell final : public QVFeedNewsTableViewCell {
public:
    static constexpr double kOverlayAlpha = 0.85;

    explicit QVBookmarksSyndicateTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> overlayView;

    void layoutSubviews() override;
};
