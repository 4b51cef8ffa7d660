#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A type's row: its title, indented by its depth in the tree, and an arrow at the right.
class QVInvestorTypeTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kMargin = 16;

    explicit QVInvestorTypeTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }
    double titleLabelLeftOffsetMultiplier = 1;
    // The title fitted to the row's width, and the margin under it.
    double cellHeight();

    void layoutSubviews() override;

private:
    double titleWidth();

    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
};
