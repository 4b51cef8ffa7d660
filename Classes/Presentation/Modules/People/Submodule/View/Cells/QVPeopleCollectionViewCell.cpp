/*
 * Builds and lays out a person card. The constructor creates the views once and puts them into one
 * inset container. layoutSubviews then places the photo at the top, the link text at the bottom,
 * the name under the photo and the description in the space left between. The order of these steps
 * matters, because later ones read frames that earlier ones have set.
 */
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleCollectionViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVProfileView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

namespace {

// The size the label needs within the limit, never more than the limit.
void peopleCardFit(platform::Label& label, platform::Size limit) {
    const platform::Size fits = label.sizeThatFits(limit);
    // A label may ask for more than it was offered, so both sides are cut to the limit.
    Frame::setSize(label, {std::min(fits.width, limit.width), std::min(fits.height, limit.height)});
}

std::shared_ptr<platform::Label> peopleCardLabel(platform::Font font, int64_t lines) {
    auto label = std::make_shared<platform::Label>();
    label->setFont(font);
    label->setNumberOfLines(lines);
    label->setTextAlignment(platform::TextAlignment::Center);
    return label;
}

} // namespace

// The name may take two lines and the link text one. The description's 0 means no line limit, so
// its height is bounded in layoutSubviews instead.
QVPeopleCollectionViewCell::QVPeopleCollectionViewCell()
    : containerView(std::make_shared<platform::View>()),
      profileView(QVProfileView::create({0, 0, kProfileSize, kProfileSize})),
      nameLabel(peopleCardLabel(platform::Font::boldSystemFontOfSize(16), 2)),
      descriptionLabel(peopleCardLabel(platform::Font::systemFontOfSize(12), 0)),
      bottomLabel(peopleCardLabel(
          platform::Font::systemFontOfSize(14, platform::FontWeight::Semibold), 1)) {
    setBackgroundColor(platform::Color::whiteColor());
    setClipsToBounds(true);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(platform::Color::blackColor().withAlpha(0.05));
    layer()->setCornerRadius(2);
    descriptionLabel->setAlpha(0.5);
    bottomLabel->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    contentView()->addSubview(containerView);
    // The views have different types, so they are cast to their common base to form one list.
    for (const std::shared_ptr<platform::View>& view :
         {std::static_pointer_cast<platform::View>(profileView),
          std::static_pointer_cast<platform::View>(nameLabel),
          std::static_pointer_cast<platform::View>(descriptionLabel),
          std::static_pointer_cast<platform::View>(bottomLabel)})
        containerView->addSubview(view);
}

void QVPeopleCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    Frame::setMargins(*containerView, {kInset, kInset, kInset, kInset});
    // A card of 192 by 256 points leaves a container of 160 by 224 after the 16-point insets.
    const platform::Size container = Frame::size(*containerView);

    Frame::setTop(*profileView, kProfileTop);
    Frame::centerHorizontaly(*profileView);

    // Placed ahead of the name and the description, because its top edge decides how much height
    // the description may use.
    peopleCardFit(*bottomLabel, container);
    // The fitted height is kept and the width stretched to the container, so the centred text lies
    // in the middle of the card.
    Frame::setWidth(*bottomLabel, container.width);
    Frame::centerHorizontaly(*bottomLabel);
    Frame::setBottomForFixedHeight(*bottomLabel, container.height);

    // The photo ends at 12 + 88 = 100, so the name starts at 112.
    Frame::setTop(*nameLabel, Frame::bottom(*profileView) + kNameGap);
    peopleCardFit(*nameLabel, container);
    Frame::setWidth(*nameLabel, container.width);
    Frame::centerHorizontaly(*nameLabel);

    Frame::setTop(*descriptionLabel, Frame::bottom(*nameLabel) + kDescriptionGap);
    // With a name 20 points high the description starts at 112 + 20 + 4 = 136. With link text 17
    // points high in a 224-point container, its top is 207, which leaves 207 - 12 - 136 = 59
    // points. Where nothing is left, the floor of 0 prevents a negative height.
    const double room =
        std::max(0.0, Frame::top(*bottomLabel) - kBottomGap - Frame::top(*descriptionLabel));
    peopleCardFit(*descriptionLabel, {container.width, room});
    Frame::setWidth(*descriptionLabel, container.width);
    Frame::centerHorizontaly(*descriptionLabel);
}
