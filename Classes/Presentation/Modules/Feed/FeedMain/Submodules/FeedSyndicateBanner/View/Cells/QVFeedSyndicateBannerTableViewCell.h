#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The syndicate promotion: a blue panel with an illustration, the banner's text and a centred
// call to action with an arrow. Highlight and selection only darken the blue.
class QVFeedSyndicateBannerTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr double kTitleGap = 12;
    static constexpr double kActionGap = 20;
    static constexpr double kArrowGap = 8;
    static constexpr double kBottomGap = 12;
    static constexpr double kPressedShade = -0.1;

    explicit QVFeedSyndicateBannerTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::ImageView> mainImageView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::View> beginContainerView;
    std::shared_ptr<platform::Label> beginLabel;
    std::shared_ptr<platform::ImageView> beginImageView;

    platform::EdgeInsets containerViewMargins() const { return {24, 16, 24, 16}; }
    double cellHeight() const;

    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;
    void layoutSubviews() override;

private:
    platform::Color panelColor() const;
};
