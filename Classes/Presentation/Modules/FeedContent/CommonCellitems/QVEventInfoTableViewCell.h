#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class AttributedString;
class GestureRecognizer;
class Label;
} // namespace platform

class QVEventInfoTableViewCellDelegate;

// A row of server HTML shown as attributed text whose links report their taps.
class QVEventInfoTableViewCell final : public platform::TableViewCell {
public:
    static constexpr platform::EdgeInsets textInsets() { return {20, 16, 20, 16}; }
    // The row's height for the text in a table of that width: insets plus the text's height,
    // rounded up to a whole point.
    static double heightWithAttributedStringConstrainedToWidth(
        const std::optional<platform::AttributedString>& text, double width);

    explicit QVEventInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::weak_ptr<QVEventInfoTableViewCellDelegate> delegate;
    const std::shared_ptr<platform::Label>& infoLabel() const { return infoLabel_; }
    // The text with the links in the application's tint, not underlined.
    void setAttributedText(const std::optional<platform::AttributedString>& text);

    void layoutSubviews() override;
    void didTapLabel(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

private:
    std::shared_ptr<platform::Label> infoLabel_;
    bool tapInstalled_ = false;
};
