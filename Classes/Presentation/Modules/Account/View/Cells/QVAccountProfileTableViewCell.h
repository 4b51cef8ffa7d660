#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
} // namespace platform

// The member at the head of the Settings tab: the round picture, the name, the headline and the
// company with its logo, which is tapped to open the firm's page. Without a company neither shows.
class QVAccountProfileTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr double kHeight = 100;
    static constexpr double kAvatarSide = 64;
    static constexpr double kLogoSide = 16;
    static constexpr double kInset = 16;

    explicit QVAccountProfileTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::ImageView>& avatarImageView() const { return avatar_; }
    const std::shared_ptr<platform::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<platform::Label>& jobTitleLabel() const { return jobTitleLabel_; }
    const std::shared_ptr<platform::Button>& firmButton() const { return firmButton_; }
    const std::shared_ptr<platform::ImageView>& firmLogoImageView() const { return firmLogo_; }
    // Run when the company is tapped; set by the row on every configuration.
    std::function<void()> firmTapBlock;

    // Shows the company, or nothing for an empty name. One with a page of its own reads as a link
    // after its logo; one without, as plain text where the logo would be.
    void setCompanyName(const std::string& name, bool hasPage);
    void layoutSubviews() override;
    void firmButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<platform::ImageView> avatar_;
    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::Label> jobTitleLabel_;
    std::shared_ptr<platform::Button> firmButton_;
    std::shared_ptr<platform::ImageView> firmLogo_;
    bool connected_ = false;
};
