#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

class QVFeedImageView;
namespace platform {
class Label;
}

// A result row: title over description at the left, centred as one block, and a 40-point photo
// at the right.
class QVSearchOtherTableViewCell : public QVBaseTableViewCell {
public:
    static constexpr double kPhotoSize = 40;
    static constexpr double kLabelsToPhotoGap = 8;

    explicit QVSearchOtherTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVFeedImageView> photoView;
    std::shared_ptr<platform::View> labelsContainerView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> subtitleLabel;

    platform::EdgeInsets contentInsets() const { return {0, 16, 0, 16}; }

    void layoutSubviews() override;
};
