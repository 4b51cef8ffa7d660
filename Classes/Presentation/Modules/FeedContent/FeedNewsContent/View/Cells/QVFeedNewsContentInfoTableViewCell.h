/*
 * Declares a cell whose height is measured rather than fixed: its views are exposed so that a cell
 * item can fill them, and cellHeight answers for the latest layout pass.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>

class QVArrowButton;
namespace platform {
class Label;
}

// The news title in large type over the source's name.
class QVFeedNewsContentInfoTableViewCell final : public QVBaseTableViewCell {
public:
    // Read by both layoutSubviews and cellHeight, so the space taken off around the container and
    // the space added back above and below it stay equal.
    static constexpr platform::EdgeInsets contentMargins() { return {8, 16, 8, 16}; }

    explicit QVFeedNewsContentInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QVArrowButton>& sourceButton() const { return sourceButton_; }
    double cellHeight() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVArrowButton> sourceButton_;
};
