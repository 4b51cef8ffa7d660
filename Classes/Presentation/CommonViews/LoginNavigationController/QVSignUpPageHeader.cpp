/*
 * Builds the two header views with one shared look for the sign-up pages; placing them is left to
 * the caller, as no frames are set here.
 */
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"

#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

std::shared_ptr<platform::ImageView> QVSignUpPageHeader::makeLogoImageView() {
    auto logo = std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgLogoSmall"));
    // Keeps the picture's proportions when layout gives the view a different shape, leaving empty
    // margins instead of stretching.
    logo->setContentMode(platform::ContentMode::ScaleAspectFit);
    return logo;
}

std::shared_ptr<platform::Label> QVSignUpPageHeader::makeTitleLabel(std::string_view title) {
    auto label = std::make_shared<platform::Label>();
    label->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    label->setTextColor(platform::Color::blackColor());
    label->setText(QVLocalizedString(title));
    label->setNumberOfLines(2);
    label->setTextAlignment(platform::TextAlignment::Center);
    return label;
}
