#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

class QVFeedImageView;
namespace platform {
class Label;
class ShapeLayer;
} // namespace platform

// A member's result row: a 40-point round photo at the left and the name over the description
// beside it, centred as one block.
class QVSearchPeopleTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kPhotoSize = 40;
    static constexpr double kPhotoToLabelsGap = 16;

    explicit QVSearchPeopleTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVFeedImageView> photoView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> subtitleLabel;
    std::shared_ptr<platform::ShapeLayer> maskLayer;
    std::shared_ptr<platform::View> labelsContainerView;

    platform::EdgeInsets contentInsets() const { return {0, 16, 0, 16}; }

    void layoutSubviews() override;
};
