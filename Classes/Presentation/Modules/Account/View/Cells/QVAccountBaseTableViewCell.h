#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>

namespace platform {
class ImageView;
}

// A Settings row: a title at the left and, at the right, either a value or an arrow.
class QVAccountBaseTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kInset = 16;
    static constexpr double kArrowCenterInset = 20;

    // Always in the subtitle style, whatever the table asks for.
    explicit QVAccountBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Subtitle,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> arrowImageView_;
};
