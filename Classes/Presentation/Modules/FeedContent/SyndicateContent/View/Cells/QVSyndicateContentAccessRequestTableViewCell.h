/*
 * Holds a row whose one control is a button that callers reach through button(); title, state and
 * tap target come from the item that configures the cell.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class QVButton;

// The access request's button, inset in its row.
class QVSyndicateContentAccessRequestTableViewCell final : public platform::TableViewCell {
public:
    explicit QVSyndicateContentAccessRequestTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVButton>& button() const { return button_; }

    void layoutSubviews() override;

private:
    // Shared so that button() can hand it out by reference; it lives at least as long as the cell.
    std::shared_ptr<QVButton> button_;
};
