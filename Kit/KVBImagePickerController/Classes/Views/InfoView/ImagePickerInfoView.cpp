/*
 * Shows a locked-gallery icon, a title and a button that opens the system settings, stacked and
 * centred across the view. The constructor builds the three parts and the button's two-colour
 * text; layout then places them from top to bottom, each from the frame of the one above. The
 * title and the vertical offset can be changed at any time on the main thread.
 */
#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"

#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

namespace {

constexpr double kIconRise = 36;
constexpr double kSpacing = 16;
constexpr double kSideMargins = 16;

// "You can enable access\nin Settings", grey, with the settings word blue where it first occurs.
platform::AttributedString subtitleText() {
    const std::string settings = QVLocalizedString("Settings");
    // Only the first marker is replaced; a translation without one is shown as it stands.
    std::string text = QVLocalizedString("You can enable access\nin %@");
    if (auto marker = text.find("%@"); marker != std::string::npos)
        text.replace(marker, 2, settings);
    platform::TextAttributes body;
    body.font = platform::Font::systemFontOfSize(15);
    body.foregroundColor = platform::Color::grayColor();
    platform::AttributedString title(text, body);
    // Searching for an empty word succeeds at position 0, hence the separate check for one.
    if (auto found = text.find(settings); found != std::string::npos && !settings.empty()) {
        platform::TextAttributes link;
        link.foregroundColor = platform::Color::blueColor();
        // The search counts UTF-8 bytes, while the attribute range is a start and a length in
        // UTF-16 units, so both are converted. In the English text the word starts at 25 and is 8
        // long; an accented letter before it could count as two bytes but one unit.
        title.addAttributes(link, {platform::utf16Length(std::string_view(text).substr(0, found)),
                                   platform::utf16Length(settings)});
    }
    return title;
}

} // namespace

ImagePickerInfoView::ImagePickerInfoView()
    : imageView_(std::make_shared<platform::ImageView>(
          KVBImagePickerBundle::kvb_imagepicker_bundledImage("KVBImagePickerIconGalleryLocked"))),
      titleLabel_(std::make_shared<platform::Label>()),
      subtitleButton_(std::make_shared<platform::Button>(platform::Button::Type::Custom)) {
    setBackgroundColor(platform::Color::whiteColor());
    addSubview(imageView_);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(14));
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    addSubview(titleLabel_);
    // No owning pointer to this view can be had inside its constructor, so a child it owns is
    // passed as the target and the closure uses plain this.
    subtitleButton_->addTarget(
        imageView_, "subtitleButtonPressed", [this](const auto&) { subtitleButtonPressed(); },
        platform::ControlEvents::TouchUpInside);
    addSubview(subtitleButton_);
    subtitleButton_->setAttributedTitle(subtitleText(), platform::ControlState::Normal);
    // Zero lifts the line limit, which the line break in the text needs.
    subtitleButton_->titleLabel()->setNumberOfLines(0);
    subtitleButton_->titleLabel()->setTextAlignment(platform::TextAlignment::Center);
}

void ImagePickerInfoView::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    titleLabel_->setText(title_.value_or(""));
}

void ImagePickerInfoView::setVerticalContentOffset(double offset) {
    verticalContentOffset_ = offset;
    setNeedsLayout();
}

void ImagePickerInfoView::subtitleButtonPressed() {
    if (auto url = platform::URL::parse(platform::UIApplicationOpenSettingsURLString))
        platform::Application::shared()->openURL(*url);
}

// The order matters, as each part starts from the frame just set above it. In a view 400 high with
// no offset the icon's centre is at 164; if the icon is 40 high, it ends at 184 and the title
// starts at 200.
void ImagePickerInfoView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    imageView_->sizeToFit();
    imageView_->setCenter({width / 2, height / 2 - kIconRise + verticalContentOffset_});
    // A missing or empty title takes no room, but both gaps stay, so the button then starts 32
    // below the icon.
    const platform::Size title = title_ && !title_->empty()
                                     ? titleLabel_->sizeThatFits({width - kSideMargins, 0})
                                     : platform::Size::zero();
    titleLabel_->setFrame({(width - title.width) / 2, imageView_->frame().maxY() + kSpacing,
                           title.width, title.height});
    subtitleButton_->sizeToFit();
    // The button is placed by its centre, so half its height is added to leave a gap of exactly 16
    // above it.
    subtitleButton_->setCenter({width / 2, titleLabel_->frame().maxY() +
                                               subtitleButton_->bounds().height() / 2 + kSpacing});
}
