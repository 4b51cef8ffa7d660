/*
 * Builds and lays out the picture page, and passes the member's actions to its output. The forward
 * button, toolbar and page dots belong to the wizard container, so changes to them go through
 * wizard(), which is checked for null at each use. Layout and the keyboard handlers share
 * bottomScrollInset_, which keeps the scroll area above the keyboard. Views are built in
 * viewDidLoad before the output hears that the page is ready, because its answer calls back into
 * this controller.
 */
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

namespace {

// The unchecked cast holds only because the callers pass a QVProfileImageViewController.
std::shared_ptr<QVProfileImageViewController>
profileImageSelf(platform::ViewController& controller) {
    return std::static_pointer_cast<QVProfileImageViewController>(controller.sharedController());
}

// The wizard's page dot of this step, the last of five.
constexpr uint64_t kPageIndex = 4;

} // namespace

void QVProfileImageViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    buildViews();
    setAutomaticallyAdjustsScrollViewInsets(false);
    setupNavigationItems();
    if (output) output->didTriggerViewReadyEvent();
}

void QVProfileImageViewController::buildViews() {
    // Comes first: the code below adds its views to scrollView_, which belongs to the inherited
    // step page.
    buildStepViews(kTitle);
    auto self = profileImageSelf(*this);

    profileImageButton_ = std::make_shared<platform::Button>();
    profileImageButton_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    profileImageButton_->setImage(platform::Image::imageNamed("imgProfilePlaceholder"),
                                  platform::ControlState::Normal);
    // Without clipping, the corner radius set during layout would not cut the photo to a circle.
    profileImageButton_->setClipsToBounds(true);
    profileImageButton_->addTarget(self, "profileImageButtonPressed:",
                                   &QVProfileImageViewController::profileImageButtonPressed,
                                   platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(profileImageButton_);

    plusImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconAddPhoto"));
    // The page's own background colour makes the badge stand out as a cut in the photo's edge. It
    // is added after the photo button, so it is drawn on top.
    plusImageView_->setBackgroundColor(view()->backgroundColor());
    plusImageView_->setContentMode(platform::ContentMode::Center);
    plusImageView_->setClipsToBounds(true);
    scrollView_->addSubview(plusImageView_);

    textView_ = std::make_shared<QVTextView>();
    textView_->setPlaceholder(QVLocalizedString("Write short bio here..."));
    // The delegate is given as its own interface type, picked from the controller's several bases.
    textView_->setDelegate(std::static_pointer_cast<platform::TextViewDelegate>(self));
    scrollView_->addSubview(textView_);
}

// Sets the shared container up for this page each time it appears, since the same container serves
// other steps that may have left it in a different state.
void QVProfileImageViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto container = wizard()) {
        container->setNavigationBarAlpha(0);
        container->setCurrentControllerIndex(kPageIndex);
        container->setShouldShowNavigationToolbar(true);
        container->setShouldShowNavigationButtons(true);
    }
}

void QVProfileImageViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // Gives up focus so that the keyboard does not stay open over the next page.
    textView_->resignFirstResponder();
    if (auto container = wizard()) container->setNavigationBarAlpha(0);
}

void QVProfileImageViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // Subtracting the inset here keeps a layout pass that runs while the keyboard is open from
    // stretching the scroll area back under it.
    scrollView_->setFrame({0, 0, width, height - bottomScrollInset_});

    // Tells narrow screens from wide ones: 375 by 812 gives about 0.46 and is tall, 768 by 1024
    // gives 0.75 and is not. A view without height counts as not tall.
    const bool tall = height > 0 && width / height < 0.6;
    layoutTitle(width, tall);

    profileImageButton_->setBounds({0, 0, kPhotoSide, kPhotoSide});
    // Centres the photo across the page with its top 16 below the title. A title ending at 200
    // puts the centre at 256 and the photo from 216 to 296.
    profileImageButton_->setCenter(
        {scrollView_->frame().size.width / 2, titleLabel_->frame().maxY() + 16 + kPhotoSide / 2});
    // Half the side makes the square a circle, as with the badge below.
    profileImageButton_->layer()->setCornerRadius(kPhotoSide / 2);
    const auto photo = profileImageButton_->frame();
    // The badge sits in the lower right corner of the photo's square: with the photo ending at
    // 296, it runs from 274 to 296.
    plusImageView_->setFrame(
        {photo.maxX() - kBadgeSide, photo.maxY() - kBadgeSide, kBadgeSide, kBadgeSide});
    plusImageView_->layer()->setCornerRadius(kBadgeSide / 2);

    // Continuing that example, the text runs from 320 to 416 and the content is 428 high. The
    // photo's frame must be set first, because these positions follow from it.
    textView_->setFrame({16, photo.maxY() + 24, scrollView_->frame().size.width - 32, 96});
    scrollView_->setContentSize({width, textView_->frame().maxY() + 12});
}

void QVProfileImageViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // Covers the keyboard and the wizard's toolbar above it: a keyboard 300 high gives 352, which
    // leaves 460 of a view 812 high.
    bottomScrollInset_ = kKeyboardToolbarHeight + frame.size.height;
    const auto bounds = view()->bounds();
    // The scroll area shrinks before the scroll below, which would otherwise count the part behind
    // the keyboard as visible.
    scrollView_->setFrame({0, 0, bounds.size.width, bounds.size.height - bottomScrollInset_});
    const auto text = textView_->frame();
    // Leaves a margin of 12 above and below the text view; the height grows by 24 because the top
    // moved up by 12.
    scrollView_->scrollRectToVisibleAnimated(
        {text.origin.x, text.origin.y - 12, text.size.width, text.size.height + 24}, true);
    if (auto container = wizard()) {
        // The shadow appears when content runs past the visible area: content of 428 in a frame of
        // 460 shows none, in a frame of 400 it does.
        container->setShouldShowNavigationToolbarShadow(scrollView_->contentSize().height >
                                                        scrollView_->frame().size.height);
    }
}

void QVProfileImageViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    // Cleared as well as the frame, or the next layout pass would shrink the scroll area again.
    bottomScrollInset_ = 0;
    scrollView_->setFrame(view()->bounds());
}

void QVProfileImageViewController::setupInitialState() {
    // A new page has neither photo nor text, so forward stays off until validation passes.
    setNextStepEnabled(false);
}

void QVProfileImageViewController::setProfileImage(const platform::Image& image) {
    profileImageButton_->setImage(image, platform::ControlState::Normal);
}

void QVProfileImageViewController::setBiography(const std::string& biography) {
    textView_->setText(biography);
}

// The state lives in the container; with no container the call does nothing and the value is not
// remembered.
void QVProfileImageViewController::setNextStepEnabled(bool enabled) {
    if (auto container = wizard()) container->setForwardButtonEnabled(enabled);
}

void QVProfileImageViewController::showNextStepLoading() {
    if (auto container = wizard()) container->showToolbarLoading();
}

void QVProfileImageViewController::finishNextStepLoading() {
    if (auto container = wizard()) container->hideToolbarLoading();
}

void QVProfileImageViewController::dismissError() {
    // The failed input is still on the page, so it may be sent again without an edit.
    setNextStepEnabled(true);
}

void QVProfileImageViewController::didTriggerRetryButton() {
    if (output) output->didRequestRetry();
}

// Runs before an edit is applied and judges the current text, the range and its replacement
// together; returning false refuses the edit. The limit is counted in characters.
bool QVProfileImageViewController::textViewShouldChangeTextInRangeReplacementText(
    const std::shared_ptr<platform::TextView>& textView, platform::TextRange range,
    const std::string& text) {
    return QVTextLengthLimit::allowsEdit(textView->text(), range, text,
                                         QVTextLengthLimit::kBiographyCharacters,
                                         QVTextLengthLimit::Unit::Characters);
}

// Reports the whole text after each edit, so the output has no need to track single changes.
void QVProfileImageViewController::textViewDidChange(const std::shared_ptr<platform::TextView>&) {
    if (output) output->didSetBiography(textView_->text());
}

// The forward button sits in the container, which calls this on the page when it is pressed.
void QVProfileImageViewController::loginNavigationControllerDidRequestNextStep(
    QVLoginNavigationController&) {
    if (output) output->didRequestNextStep();
}

void QVProfileImageViewController::profileImageButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didRequestImageSelection();
}

void QVProfileImageViewController::skipButtonPressed() {
    if (output) output->didRequestSkip();
}
