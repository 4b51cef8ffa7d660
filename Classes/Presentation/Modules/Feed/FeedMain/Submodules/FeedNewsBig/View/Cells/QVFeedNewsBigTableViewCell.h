#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class ImageView;
class Label;
class ShapeLayer;
} // namespace platform

class QVFeedImageView;

// A featured or video news card: the header image with rounded corners inside a 16-point margin,
// a gradient over it, the headline and the source line in white at its foot, and a play button
// in its middle for a video.
class QVFeedNewsBigTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr double kImageAspect = 1.34;
    static constexpr double kTextInset = 16;
    static constexpr double kTitleGap = 4;
    static constexpr double kCornerRadius = 4;

    explicit QVFeedNewsBigTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVFeedImageView> mainImageView;
    std::shared_ptr<platform::ShapeLayer> mainImageMaskLayer;
    std::shared_ptr<platform::ImageView> gradientImageView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> sourceLabel;
    std::shared_ptr<platform::Button> playButton;

    platform::EdgeInsets contentInsets() const { return {16, 16, 16, 16}; }

    // The image keeps its proportions within the margins whatever the texts.
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
};
