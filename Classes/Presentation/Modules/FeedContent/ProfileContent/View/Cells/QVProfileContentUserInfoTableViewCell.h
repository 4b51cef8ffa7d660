/*
 * Declares the cell that shows a member's name, headline and firm link. Its owner sets the texts
 * through the label and button accessors and then asks for layout, since frames depend on which
 * texts are empty.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

class QVArrowButton;
class QVProfileContentUserInfoTableViewCellDelegate;
namespace platform {
class Control;
class Label;
} // namespace platform

// The member's name, headline and firm link, centred under the avatar.
class QVProfileContentUserInfoTableViewCell final : public QVBaseTableViewCell {
public:
    // Side margin, taken off the width twice.
    static constexpr double kMargin = 16;
    static constexpr double kNameTop = 28;
    static constexpr double kNameHeight = 21;
    // Gap above the headline and again above the link.
    static constexpr double kLineGap = 6;
    static constexpr double kHeadlineHeight = 16;

    explicit QVProfileContentUserInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<platform::Label>& jobTitleLabel() const { return jobTitleLabel_; }
    const std::shared_ptr<QVArrowButton>& firmButton() const { return firmButton_; }
    // Held weakly, so a cell kept for reuse does not keep its last item alive.
    std::weak_ptr<QVProfileContentUserInfoTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    void onFirmButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    void installTargets();

    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::Label> jobTitleLabel_;
    std::shared_ptr<QVArrowButton> firmButton_;
    // Set on the first layout and not cleared, so reuse does not add the button's target twice.
    bool targetAdded_ = false;
};
