/*
 * Builds the landing screen in code, lays it out by hand and moves it between its initial, loading
 * and welcome looks. Loading the view creates the subviews and then reports readiness to the
 * output, which answers through the setup methods. Those change alpha values and
 * bottomButtonContainerOffset_, and a forced layout pass turns the offset into a position. Button
 * taps go straight to the output, while a tap on the terms line is first matched against links_ to
 * find its URL and title.
 */
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"

#include "Classes/Core/Requests/QVWebConfig.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AnimationSpring.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"

namespace {

// Link ranges count UTF-16 code units.
size_t landingUTF16Length(std::string_view text) {
    // Counts from UTF-8 lead bytes alone. Continuation bytes (10xxxxxx) are skipped, and a lead
    // byte of 0xF0 or more starts a four-byte character, which takes a surrogate pair in UTF-16.
    // So C3 A9 (é) gives 1 and F0 9F 98 80 (an emoji) gives 2. The input must be valid UTF-8 cut
    // at character boundaries.
    size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

std::string QVLandingViewController::termsOfServiceURLString() {
    return QVWebConfig::pageURLString("/mobile/popup/terms/");
}

std::string QVLandingViewController::privacyPolicyURLString() {
    return QVWebConfig::pageURLString("/mobile/popup/privacy/");
}

void QVLandingViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    buildViews();
    // Comes after buildViews because the output may call a setup method at once, and those
    // dereference the subviews and run a layout pass that touches them all.
    if (output) output->didTriggerViewReadyEvent();
}

void QVLandingViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // Repeated at each appearance, not once at load, so that a bar shown by another screen on the
    // same navigation stack is hidden again on return.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
}

void QVLandingViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());

    logoImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgLogoLanding"));
    logoImageView_->sizeToFit();
    root->addSubview(logoImageView_);

    loaderView_ = std::make_shared<KVBLoaderView>(platform::Rect{0, 0, kLoaderSize, kLoaderSize});
    root->addSubview(loaderView_);

    welcomeLabel_ = std::make_shared<platform::Label>();
    welcomeLabel_->setText(QVLocalizedString("Welcome\nto Quovana"));
    welcomeLabel_->setFont(platform::Font::systemFontOfSize(24));
    welcomeLabel_->setTextColor(platform::Color::blackColor());
    welcomeLabel_->setTextAlignment(platform::TextAlignment::Center);
    welcomeLabel_->setNumberOfLines(2);
    root->addSubview(welcomeLabel_);

    bottomButtonContainerView_ = std::make_shared<platform::View>();
    root->addSubview(bottomButtonContainerView_);

    auto self = std::static_pointer_cast<QVLandingViewController>(sharedController());
    emailButton_ = QVButton::create();
    emailButton_->setTitle(QVLocalizedString("JOIN WITH EMAIL"), platform::ControlState::Normal);
    emailButton_->setTitleColor(platform::Color::whiteColor(), platform::ControlState::Normal);
    emailButton_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    emailButton_->addTarget(self, "onEmailButton:", &QVLandingViewController::onEmailButton,
                            platform::ControlEvents::TouchUpInside);
    bottomButtonContainerView_->addSubview(emailButton_);

    googleButton_ = QVButton::create();
    googleButton_->setTitle(QVLocalizedString("JOIN WITH GOOGLE"), platform::ControlState::Normal);
    googleButton_->setTitleColor(platform::Color::blackColor(), platform::ControlState::Normal);
    googleButton_->setBackgroundColor(platform::Color::whiteColor());
    googleButton_->setImage(platform::Image::imageNamed("iconJoinGoogle"),
                            platform::ControlState::Normal);
    googleButton_->addTarget(self, "onGoogleButton:", &QVLandingViewController::onGoogleButton,
                             platform::ControlEvents::TouchUpInside);
    bottomButtonContainerView_->addSubview(googleButton_);

    buildTermsLabel();
}

void QVLandingViewController::buildTermsLabel() {
    // The text and the two titles are translated separately. A translated title has to occur word
    // for word in the translated text, or it gets no link range.
    std::string text = QVLocalizedString(kTermsText);
    platform::TextAttributes base;
    base.font = platform::Font::systemFontOfSize(12);
    base.foregroundColor = ApplicationColors::qv_warmGrayColor();
    base.alignment = platform::TextAlignment::Center;
    platform::AttributedString attributed(text, base);

    // Starting from empty keeps a second build from listing the same links twice.
    links_.clear();
    const std::pair<std::string, const char*> entries[] = {
        {termsOfServiceURLString(), kTermsOfUseTitle},
        {privacyPolicyURLString(), kPrivacyPolicyTitle}};
    for (const auto& [address, englishTitle] : entries) {
        auto url = platform::URL::parse(address);
        if (!url) continue;
        std::string title = QVLocalizedString(englishTitle);
        // Stored before the search, so links_ also holds a page whose title is not found in the
        // text; such a page just has no tappable range.
        links_.emplace_back(*url, title);
        auto at = text.find(title);
        if (at == std::string::npos) continue;
        platform::TextAttributes link;
        link.link = *url;
        link.foregroundColor = ApplicationColors::qv_darkSkyBlueColor();
        link.underline = false;
        // find() gives a byte offset, while the range wants UTF-16 units, so the text before the
        // title is measured again. In the English text "Terms of use" gets {40, 12}, as 39
        // characters and a line break precede it, and "Privacy policy" gets {57, 14}. In a
        // translation with accented letters the byte offset would be too large and the link would
        // shift to the right.
        attributed.addAttributes(link, {landingUTF16Length(std::string_view(text).substr(0, at)),
                                        landingUTF16Length(title)});
    }

    termsOfServiceAttributedLabel_ = std::make_shared<platform::Label>();
    termsOfServiceAttributedLabel_->setFont(platform::Font::systemFontOfSize(12));
    termsOfServiceAttributedLabel_->setTextColor(ApplicationColors::qv_warmGrayColor());
    termsOfServiceAttributedLabel_->setTextAlignment(platform::TextAlignment::Center);
    termsOfServiceAttributedLabel_->setNumberOfLines(2);
    termsOfServiceAttributedLabel_->setAttributedText(std::move(attributed));
    termsOfServiceAttributedLabel_->setUserInteractionEnabled(true);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(std::static_pointer_cast<QVLandingViewController>(sharedController()),
                   "onTermsTap:", &QVLandingViewController::onTermsTap);
    termsOfServiceAttributedLabel_->addGestureRecognizer(tap);
    bottomButtonContainerView_->addSubview(termsOfServiceAttributedLabel_);
}

void QVLandingViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    auto bounds = view()->bounds();
    double width = bounds.size.width;
    double height = bounds.size.height;

    logoImageView_->sizeToFit();
    logoImageView_->setCenter({width / 2, height / 4});

    welcomeLabel_->sizeToFit();
    auto label = welcomeLabel_->frame();
    double logoBottom = logoImageView_->frame().origin.y + logoImageView_->frame().size.height;
    // Half the label's height is added because the centre is being set: the label's top ends up 32
    // points below the logo. With the logo's bottom at 200 and a label 58 high, the centre is 261
    // and the top 232.
    welcomeLabel_->setCenter({width / 2, logoBottom + label.size.height / 2 + 32});

    loaderView_->setFrame({0, 0, kLoaderSize, kLoaderSize});
    // The loader shares the welcome text's spot, so this has to follow the placing of the label.
    loaderView_->setCenter(welcomeLabel_->center());

    // The offset is how far the container rises from the bottom edge. At 0 its top lies at the
    // full height, just out of view; at kButtonContainerHeight (180) it is wholly visible.
    bottomButtonContainerView_->setFrame(
        {0, height - bottomButtonContainerOffset_, width, kButtonContainerHeight});
    emailButton_->setFrame({16, 8, width - 32, 44});
    googleButton_->setFrame({16, 8 + 44 + 16, width - 32, 44});
    // The rows stack with gaps of 16: e-mail from 8 to 52, Google from 68 to 112, terms from 128
    // to 156. This must stay within the container's height of 180.
    termsOfServiceAttributedLabel_->setFrame({16, 8 + 44 + 16 + 44 + 16, width - 32, 28});
}

// An unwind segue needs a method on its destination to name; coming back to landing takes no
// further work.
void QVLandingViewController::unwindToLandingViewController(const platform::StoryboardSegue&) {}

// Needs the views to be built. The layout is forced here so that the container is already below
// the edge when a later animation raises it, rather than being moved there as part of that
// animation.
void QVLandingViewController::setupInitialState() {
    welcomeLabel_->setAlpha(0);
    bottomButtonContainerOffset_ = 0;
    loaderView_->setAlpha(0);
    loaderView_->stopAnimating();
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// Touches the loader alone; the welcome text and the buttons stay as the previous state left them.
void QVLandingViewController::setupLoadingState() {
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVLandingViewController::setupWelcomeStateAnimated(bool animated) {
    // The animation switch is static, shared by all views, so its old value is kept and put back
    // at the end of this method.
    bool wereEnabled = platform::View::areAnimationsEnabled();
    platform::View::setAnimationsEnabled(animated);
    std::weak_ptr<QVLandingViewController> weak =
        std::static_pointer_cast<QVLandingViewController>(sharedController());
    platform::View::animate(
        0.25, [this] { loaderView_->setAlpha(0); },
        [weak, animated](bool) {
            // The completion may run after the screen has gone, hence the weak pointer and this
            // check.
            auto self = weak.lock();
            if (!self) return;
            self->loaderView_->stopAnimating();
            auto fadeIn = [self] {
                platform::View::animate(0.5, [self] { self->welcomeLabel_->setAlpha(1); });
            };
            // The completion can run once the switch above has been restored, so the unanimated
            // case must turn animation off again for itself.
            if (animated) {
                fadeIn();
            } else {
                platform::View::performWithoutAnimation(fadeIn);
            }
        });
    // Set before the animation block: the offset moves nothing until viewDidLayoutSubviews reads
    // it, and the layout forced inside the block is what makes the change animate.
    bottomButtonContainerOffset_ = kButtonContainerHeight;
    platform::View::animate(0.5, 0.5, platform::AnimationSpring{0.95, 0.5},
                            platform::AnimationOptions::None, [this] {
                                view()->setNeedsLayout();
                                view()->layoutIfNeeded();
                            });
    platform::View::setAnimationsEnabled(wereEnabled);
}

void QVLandingViewController::needPresentViewController(
    const std::shared_ptr<platform::ViewController>& controller) {
    presentViewController(controller, true);
}

void QVLandingViewController::needDismissViewController(
    const std::shared_ptr<platform::ViewController>&) {
    dismissViewControllerAnimated(true);
}

void QVLandingViewController::onEmailButton(const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerJoinWithEmailEvent();
}

void QVLandingViewController::onGoogleButton(const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerJoinWithGoogleEvent();
}

void QVLandingViewController::onTermsTap(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    if (!output || recognizer->state() != platform::GestureRecognizerState::Recognized) return;
    auto url = termsOfServiceAttributedLabel_->linkAtPoint(
        recognizer->locationInView(termsOfServiceAttributedLabel_));
    if (!url) return;
    // The label reports just a URL, so the title is looked up here. Should two entries share a
    // URL, the first one wins.
    for (const auto& [address, title] : links_) {
        if (address == *url) {
            output->didTriggerURLWithTitle(address, title);
            return;
        }
    }
}
