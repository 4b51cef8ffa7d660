#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

class QVFeedImageView;
namespace platform {
class Label;
}

// A member's row: a round photo at the left and the name over the headline beside it, centred
// vertically as one block.
class QVBookmarksPeopleTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kPhotoSize = 64;
    static constexpr double kPhotoToLabelsGap = 16;
    static constexpr double kTitleToSubtitleGap = 6;

    explicit QVBookmarksPeopleTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<QVFeedImageView> photoView;
    std::shared_ptr<platform::View> labelsContainerView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> subtitleLabel;

    platform::EdgeInsets containerViewMargins() const { return {0, 16, 0, 16}; }

    void layoutSubviews() override;
};
