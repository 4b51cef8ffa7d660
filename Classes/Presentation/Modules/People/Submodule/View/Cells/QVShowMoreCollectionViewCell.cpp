/*
 * Draws the closing card of a carousel from a button, used as a word with an arrow, and a shape
 * layer for the circle. The constructor sets the fixed look, and each layout pass centres both on
 * the same point.
 */
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVShowMoreCollectionViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"

QVShowMoreCollectionViewCell::QVShowMoreCollectionViewCell()
    : arrowButton(QVArrowButton::create()), shapeLayer(std::make_shared<platform::ShapeLayer>()) {
    setBackgroundColor(platform::Color::whiteColor());
    arrowButton->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    arrowButton->titleLabel()->setText(QVLocalizedString("ALL"));
    arrowButton->arrowPadding = 4;
    // A tap on "ALL" is the card's selection: the button only shows the way and takes no touch.
    arrowButton->setUserInteractionEnabled(false);
    contentView()->addSubview(arrowButton);
    // The clear fill leaves just the outline. The layer is added after the button, so a filled
    // circle would cover the word.
    shapeLayer->setFillColor(platform::Color::clearColor());
    shapeLayer->setStrokeColor(ApplicationColors::qv_darkSkyBlueColor());
    contentView()->layer()->addSublayer(shapeLayer);
}

void QVShowMoreCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    const platform::Rect circle{0, 0, kCircleSize, kCircleSize};
    const platform::Rect own = bounds();
    // A card of 64 by 256 points has its middle at 32, 128.
    const platform::Point middle{own.origin.x + own.size.width / 2,
                                 own.origin.y + own.size.height / 2};
    // The path is in the layer's own coordinates, so it shares the rectangle with the bounds; the
    // position alone moves the circle to the middle.
    shapeLayer->setBounds(circle);
    shapeLayer->setPath(platform::BezierPath::pathWithOvalInRect(circle));
    shapeLayer->setPosition(middle);
    // Sized before it is centred, so the button sits in the middle whatever the length of the
    // translated word.
    arrowButton->sizeToFit();
    arrowButton->setCenter(middle);
}
