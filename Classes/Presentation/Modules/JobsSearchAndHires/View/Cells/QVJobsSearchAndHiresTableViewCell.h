#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A job or search-and-hire row: a one-line title with an arrow at its right, and a one-line
// second line under both.
class QVJobsSearchAndHiresTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr const char* kArrowImageName = "iconArrowActionDark";
    static constexpr double kTitleToArrowGap = 16;
    static constexpr double kTitleToLocationGap = 6;

    explicit QVJobsSearchAndHiresTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> locationLabel;
    std::shared_ptr<platform::ImageView> arrowImageView;

    platform::EdgeInsets containerViewMargins() const { return {8, 16, 8, 18}; }
    // At the last layout.
    double cellHeight() const;

    void layoutSubviews() override;
};
