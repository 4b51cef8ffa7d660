/*
 * Declares a cell that exposes its button, so that the row item can set title, target and spinner
 * on it.
 */
#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class QVButton;

// The job page's action button row.
class QVJobContentButtonTableViewCell final : public platform::TableViewCell {
public:
    explicit QVJobContentButtonTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVButton>& button() const { return button_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    // Top, left, bottom, right: the sides take 32 of the width, and top and bottom take 20 of the
    // height.
    platform::EdgeInsets containerViewMargins() const { return {8, 16, 12, 16}; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<QVButton> button_;
};
