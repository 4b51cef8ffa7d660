/*
 * Builds and places the parts that the content cards have in common, so that fonts, colours and
 * margins agree between them. The functions keep no state: the makers return a new view on each
 * call, and the layout helpers are meant for a card's own layout pass, once its bounds are known.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatContentViewStyle.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>
#include <limits>

namespace QVChatContentViewStyle {

std::shared_ptr<platform::Label> titleLabel(int64_t lines) {
    auto label = std::make_shared<platform::Label>();
    label->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    label->setTextColor(platform::Color::blackColor());
    label->setNumberOfLines(lines);
    return label;
}

std::shared_ptr<platform::Label> lineLabel() {
    auto label = std::make_shared<platform::Label>();
    label->setFont(platform::Font::systemFontOfSize(12));
    label->setTextColor(platform::Color::fromWhite(0, 0.5));
    label->setNumberOfLines(1);
    return label;
}

std::shared_ptr<platform::ImageView> arrowImageView() {
    auto arrow =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconArrowActionBlue"));
    arrow->setClipsToBounds(true);
    return arrow;
}

std::shared_ptr<QVFeedImageView> imageView() {
    auto view = QVFeedImageView::create();
    view->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Aspect fill can scale a picture beyond the view's edges, so the overflow has to be cut off.
    view->setClipsToBounds(true);
    return view;
}

void layoutArrow(platform::ImageView& arrow, const platform::Rect& cardBounds) {
    // Sized before it is centred, because a later change of size could move the centre. On a 220
    // by 60 card the centre lands at 202, 30.
    arrow.sizeToFit();
    arrow.setCenter({cardBounds.size.width - 18, cardBounds.size.height / 2});
}

void layoutFittedTitle(platform::Label& title, double width) {
    // A very narrow card can produce a negative width, which is raised to 0 here.
    const double limit = std::max(0.0, width);
    // The height is left open, so only the label's line limit holds it down.
    const platform::Size size = title.sizeThatFits({limit, std::numeric_limits<double>::max()});
    title.setFrame({kTextLeft, kTitleTop, std::min(size.width, limit), size.height});
}

} // namespace QVChatContentViewStyle
