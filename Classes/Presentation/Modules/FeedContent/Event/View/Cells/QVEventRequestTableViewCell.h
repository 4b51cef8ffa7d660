/*
 * Declares a row with one button inside fixed margins. Its text and enabled state are forwarded to
 * that button, and its touch feedback comes through the table's highlight and selection calls.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class QVButton;

// The event page's action button row. The button takes no touches: a tap selects the row.
class QVEventRequestTableViewCell final : public platform::TableViewCell {
public:
    // Taken off on both sides, so the button is 32 narrower than the row.
    static constexpr double kHorizontalInset = 16;
    static constexpr double kVerticalInset = 12;

    explicit QVEventRequestTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    // Gives the row's item access to the button's loading state.
    const std::shared_ptr<QVButton>& requestButton() const { return requestButton_; }
    std::string text() const;
    void setText(const std::string& text);
    bool enabled() const;
    void setEnabled(bool enabled);

    void layoutSubviews() override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    std::shared_ptr<QVButton> requestButton_;
};
