/*
 * Declares the person row with its measures as constants and its views and layers open to callers
 * through getters. Callers fill the labels, the button's title and the pictures through these, and
 * the layout pass reads the texts back to choose the arrangement, so a text set after a pass shows
 * its effect on the layout only in the next one. The cell shares ownership of its parts but holds
 * its delegate weakly.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

class QVArrowButton;
class QVFeedImageView;
class QVProfileTableViewCellDelegate;
namespace platform {
class Control;
class Label;
class ShapeLayer;
} // namespace platform

// A member's row: a round avatar at the left, the name, a job title line and, when a firm is
// named, a firm link and the firm's small logo over the avatar's lower right corner. Rows of
// several screens fill it.
class QVProfileTableViewCell final : public QVBaseTableViewCell {
public:
    // The tops and heights below are fixed and do not scale with this value: with a firm the text
    // block runs from 18 to 83, leaving 17 points under it.
    static constexpr double kHeight = 100;
    static constexpr double kAvatarSize = 64;
    static constexpr double kMargin = 16;
    static constexpr double kAvatarRoundInset = 2;
    static constexpr double kFirmLogoSize = 24;
    static constexpr double kFirmBorderWidth = 2;
    // The logo's radius plus the border's width, 2 + 2 = 4, which keeps the rim equally thick
    // around the corners.
    static constexpr double kFirmBorderRadius = 4;
    static constexpr double kFirmLogoRadius = 2;
    static constexpr double kNameTopWithFirm = 18;
    // Lower than with a firm, since there is no button line to fit in: the name takes 27 to 48 and
    // the job title starts at 54.
    static constexpr double kNameTopWithoutFirm = 27;
    static constexpr double kNameHeight = 21;
    static constexpr double kLineGap = 6;
    static constexpr double kLineHeight = 16;

    explicit QVProfileTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<platform::Label>& jobTitleLabel() const { return jobTitleLabel_; }
    const std::shared_ptr<QVArrowButton>& firmButton() const { return firmButton_; }
    const std::shared_ptr<QVFeedImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<QVFeedImageView>& firmLogoImageView() const { return firmLogoImageView_; }
    const std::shared_ptr<platform::ShapeLayer>& avatarMaskLayer() const {
        return avatarMaskLayer_;
    }
    const std::shared_ptr<platform::ShapeLayer>& firmBorderLayer() const {
        return firmBorderLayer_;
    }
    const std::shared_ptr<platform::ShapeLayer>& firmStrokeLayer() const {
        return firmStrokeLayer_;
    }
    bool shouldShowFirmInfo() const { return shouldShowFirmInfo_; }
    void setShouldShowFirmInfo(bool show);
    std::weak_ptr<QVProfileTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    void onFirmButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    void installTargets();
    // Reads the avatar's frame, so the avatar has to be placed before the call.
    void layoutFirmBadge();
    bool isFirmModeOn() const;

    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::Label> jobTitleLabel_;
    std::shared_ptr<QVArrowButton> firmButton_;
    std::shared_ptr<QVFeedImageView> avatarImageView_;
    std::shared_ptr<QVFeedImageView> firmLogoImageView_;
    std::shared_ptr<platform::ShapeLayer> avatarMaskLayer_;
    std::shared_ptr<platform::ShapeLayer> firmBorderLayer_;
    std::shared_ptr<platform::ShapeLayer> firmStrokeLayer_;
    bool shouldShowFirmInfo_ = true;
    // Set in the first layout pass and not cleared afterwards, as the button keeps its target when
    // the cell is reused.
    bool targetAdded_ = false;
};
