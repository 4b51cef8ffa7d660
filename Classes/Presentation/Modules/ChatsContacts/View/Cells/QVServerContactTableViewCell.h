#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class ShapeLayer;
} // namespace platform

// A row of the contacts list: a round photo, the name and, for a contact who is not a member, an
// "INVITE" button at the right. Main thread only.
class QVServerContactTableViewCell final : public platform::TableViewCell {
public:
    static constexpr double kPhotoSize = 32;
    static constexpr double kMargin = 16;

    explicit QVServerContactTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Button>& inviteButton() const { return inviteButton_; }
    const std::shared_ptr<platform::ShapeLayer>& imageMaskLayer() const { return imageMaskLayer_; }

    void layoutSubviews() override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    void updateMaskColor();

    std::shared_ptr<platform::Button> inviteButton_;
    std::shared_ptr<platform::ShapeLayer> imageMaskLayer_;
};
