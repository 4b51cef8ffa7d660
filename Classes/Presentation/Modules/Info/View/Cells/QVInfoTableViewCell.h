#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A name and value pair: the value takes 40 % of the inner width at the right, the name what is
// left less a 16-point gap, so the two never overlap.
class QVInfoTableViewCell : public QVBaseTableViewCell {
public:
    static constexpr double kValueWidthShare = 0.4;
    static constexpr double kNameToValueGap = 16;

    explicit QVInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> descriptionLabel;
    std::shared_ptr<platform::View> containerView;

    static platform::EdgeInsets containerViewMargins() { return {12, 16, 12, 16}; }
    double cellHeight() const;

    void layoutSubviews() override;
};
