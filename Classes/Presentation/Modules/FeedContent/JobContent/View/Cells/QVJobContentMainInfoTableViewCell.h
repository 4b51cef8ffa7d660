/*
 * Holds the subviews of one table row and lets its owner fill them. The cell sets no text here: an
 * item writes through the label and button accessors, has the cell laid out, and then asks for the
 * height.
 */
#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class QVArrowButton;
namespace platform {
class Label;
}

// The job page's first row: the title, the firm link and the place or mandate line.
class QVJobContentMainInfoTableViewCell final : public platform::TableViewCell {
public:
    static constexpr double kGap = 6;

    explicit QVJobContentMainInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QVArrowButton>& firmButton() const { return firmButton_; }
    const std::shared_ptr<platform::Label>& locationLabel() const { return locationLabel_; }
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    platform::EdgeInsets containerViewMargins() const { return {24, 16, 8, 16}; }
    // Depends on the last layout pass, so set the texts and the width and lay the cell out before
    // reading it.
    double cellHeight() const;

    void layoutSubviews() override;

private:
    // The accessors above hand these out by const reference: callers can change a subview but
    // can't put another in its place.
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVArrowButton> firmButton_;
    std::shared_ptr<platform::Label> locationLabel_;
};
