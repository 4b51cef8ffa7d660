/*
 * Declares the button row and its measures. The row's item reads kHeight for the table and sets
 * the title, loader and delegate each time it configures a cell.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class QVButton;
class QVProfileContentActionTableViewCellDelegate;
namespace platform {
class Control;
}

// The profile page's action button, full width.
class QVProfileContentActionTableViewCell final : public platform::TableViewCell {
public:
    static constexpr double kHeight = 76;
    static constexpr double kMargin = 16;
    static constexpr double kTop = 8;
    static constexpr double kBottom = 24;

    explicit QVProfileContentActionTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVButton>& button() const { return button_; }
    // Held weakly, so a cell waiting for reuse does not keep its last item alive.
    std::weak_ptr<QVProfileContentActionTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    void onButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    void installTargets();

    std::shared_ptr<QVButton> button_;
    // Stays true for the life of the cell, through reuse as well.
    bool targetAdded_ = false;
};
