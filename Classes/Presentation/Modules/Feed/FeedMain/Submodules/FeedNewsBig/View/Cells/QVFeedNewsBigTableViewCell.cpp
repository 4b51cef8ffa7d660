/*
 * Builds and lays out the big news card. The constructor creates the view tree once: the image
 * view sits in the content view and carries the gradient, both labels and the play button. Texts,
 * picture and button visibility are filled in later by the row item. sizeThatFits and
 * layoutSubviews use the same margins, so the height requested for the row leaves the image its
 * proportions.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"

#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVFeedNewsBigTableViewCell::QVFeedNewsBigTableViewCell(platform::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      mainImageView(QVFeedImageView::create()),
      mainImageMaskLayer(CornerRaduisMask::cornerRaduisMaskLayer()),
      gradientImageView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("imgFeedGradientBigNews"))),
      titleLabel(std::make_shared<platform::Label>()),
      sourceLabel(std::make_shared<platform::Label>()),
      playButton(std::make_shared<platform::Button>()) {
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // The play button is a subview of the image view, and a view with interaction switched off
    // would keep touches from reaching it.
    mainImageView->setUserInteractionEnabled(true);
    mainImageView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    mainImageView->setClipsToBounds(true);
    contentView()->addSubview(mainImageView);
    // The corner layer does not resize with the image view, so layoutSubviews sets its frame again
    // each time.
    mainImageView->layer()->addSublayer(mainImageMaskLayer);
    gradientImageView->setContentMode(platform::ContentMode::ScaleToFill);
    // Added before the labels and the button so that it lies over the picture but beneath them.
    mainImageView->addSubview(gradientImageView);
    titleLabel->setNumberOfLines(2);
    mainImageView->addSubview(titleLabel);
    sourceLabel->setNumberOfLines(1);
    mainImageView->addSubview(sourceLabel);
    playButton->setImage(platform::Image::imageNamed("iconNewsPlay"),
                         platform::ControlState::Normal);
    // Fixes the button's size from its image here, because layoutSubviews only moves its centre.
    playButton->sizeToFit();
    mainImageView->addSubview(playButton);
}

// Takes the side margins off the width, divides by the aspect ratio and adds the vertical margins;
// the proposed height is ignored. A width of 300 gives (300 - 32) / 1.34 + 32 = 232.
platform::Size QVFeedNewsBigTableViewCell::sizeThatFits(platform::Size size) const {
    const platform::EdgeInsets insets = contentInsets();
    return {size.width,
            (size.width - insets.left - insets.right) / kImageAspect + insets.top + insets.bottom};
}

void QVFeedNewsBigTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    const platform::Rect content = contentView()->bounds();
    const platform::EdgeInsets insets = contentInsets();
    // A content view smaller than the margins would give a negative size; a width of 20, for
    // example, is clamped to 0 instead of -12.
    mainImageView->setFrame({insets.left, insets.top,
                             std::max(0.0, content.size.width - insets.left - insets.right),
                             std::max(0.0, content.size.height - insets.top - insets.bottom)});
    const platform::Rect image = mainImageView->bounds();
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(*mainImageMaskLayer, image, kCornerRadius,
                                                          {});
    gradientImageView->setFrame(image);
    const double iw = image.size.width;
    const double ih = image.size.height;
    const platform::Rect textArea{kTextInset, kTextInset, iw - 2 * kTextInset, ih - 2 * kTextInset};
    // Each label is first fitted to the text area to find its height, then set back to the full
    // width so that both share the same left and right edges. Their vertical positions are set
    // afterwards.
    for (const auto& label : {sourceLabel, titleLabel}) {
        label->setFrame(textArea);
        Frame::sizeToFitSize(*label, textArea.size);
        Frame::setLeft(*label, kTextInset);
        Frame::setWidth(*label, iw - 2 * kTextInset);
    }
    // The texts are stacked upwards from the foot, so the source line must be placed before the
    // title that rests on it. In an image 200 high the source line ends at 184; if it is 15 high
    // its top is 169, and the title ends at 165.
    Frame::setBottomForFixedHeight(*sourceLabel, ih - kTextInset);
    Frame::setBottomForFixedHeight(*titleLabel, Frame::top(*sourceLabel) - kTitleGap);
    playButton->setCenter({iw / 2, ih / 2});
}
