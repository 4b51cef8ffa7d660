#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A text-only row: a title of up to two lines, a one-line subtitle and an arrow at the right,
// the texts centred vertically as one block.
class QVBookmarksJobTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kArrowGap = 16;
    static constexpr double kTitleToSubtitleGap = 6;

    explicit QVBookmarksJobTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> subtitleLabel;
    std::shared_ptr<platform::ImageView> arrowImageView;

    platform::EdgeInsets contentMargins() const { return {0, 16, 0, 16}; }
    // The height the last layout gave the texts, with the margins.
    double cellHeight() const;

    void layoutSubviews() override;
};
