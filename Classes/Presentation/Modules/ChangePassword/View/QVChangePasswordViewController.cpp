/*
 * Builds the password form in code, places it by frames and forwards edits and taps to the output.
 * The views must exist before the ready event, because the presenter answers it by disabling the
 * button. Each edit sends out text and may come back as a change to the button, while a submit
 * brings up the loader until a failure restores the form. The keyboard callbacks and the layout
 * share bottomInset_.
 */
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <limits>

namespace {

// The English text is also what QVLocalizedString is given, so editing it changes the lookup.
constexpr const char* kChangePasswordExplanation =
    "New password should contain\nat least 8 characters and shouldn't\ncontain any spaces";

} // namespace

std::shared_ptr<QVChangePasswordViewController> QVChangePasswordViewController::self() {
    // The cast is unchecked and relies on sharedController returning this same object.
    return std::static_pointer_cast<QVChangePasswordViewController>(sharedController());
}

// Index 0 is the first field buildViews adds; before that the result is null.
std::shared_ptr<QVTextField> QVChangePasswordViewController::oldPasswordField() const {
    const auto fields = textFieldCollection_ ? textFieldCollection_->textFields()
                                             : std::vector<std::shared_ptr<QVTextField>>{};
    return fields.size() > 0 ? fields[0] : nullptr;
}

std::shared_ptr<QVTextField> QVChangePasswordViewController::newPasswordField() const {
    const auto fields = textFieldCollection_ ? textFieldCollection_->textFields()
                                             : std::vector<std::shared_ptr<QVTextField>>{};
    return fields.size() > 1 ? fields[1] : nullptr;
}

void QVChangePasswordViewController::buildViews() {
    auto me = self();
    scrollView_ = std::make_shared<platform::ScrollView>();
    scrollView_->setDelegate(std::static_pointer_cast<platform::ScrollViewDelegate>(me));
    view()->addSubview(scrollView_);

    label_ = std::make_shared<platform::Label>();
    label_->setText(QVLocalizedString(kChangePasswordExplanation));
    label_->setTextColor(platform::Color::blackColor());
    label_->setAlpha(0.5);
    label_->setTextAlignment(platform::TextAlignment::Center);
    // Zero lifts the line limit, so all three lines of the explanation can show.
    label_->setNumberOfLines(0);
    scrollView_->addSubview(label_);

    textFieldCollection_ = QVTextFieldCollection::create();
    textFieldCollection_->delegate = std::static_pointer_cast<QVTextFieldCollectionDelegate>(me);
    scrollView_->addSubview(textFieldCollection_);
    struct Field {
        const char* placeholder;
        void (QVChangePasswordViewController::*action)(const std::shared_ptr<platform::Control>&);
    };
    // The order here fixes which field is old and which is new, as the two accessors go by index.
    // Swapping the entries would send each password as the other.
    for (const Field& field :
         {Field{"Old password", &QVChangePasswordViewController::onOldPasswordChanged},
          Field{"New password", &QVChangePasswordViewController::onNewPasswordChanged}}) {
        auto input = textFieldCollection_->addNewTextField();
        input->setSecureTextEntry(true);
        input->setPlaceholder(QVLocalizedString(field.placeholder));
        // The untranslated placeholder doubles as the action's name, which keeps the two targets
        // distinct.
        input->addTarget(me, field.placeholder, field.action,
                         platform::ControlEvents::EditingChanged);
    }

    changeButton_ = QVArrowButton::create();
    changeButton_->arrowImageView()->setImage(std::nullopt);
    changeButton_->titleLabel()->setText(QVLocalizedString("CHANGE"));
    changeButton_->addTarget(
        me, "onChangeButtonPressed:", &QVChangePasswordViewController::onChangeButtonPressed,
        platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(changeButton_);

    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loaderView_->setHidden(true);
    scrollView_->addSubview(loaderView_);
}

void QVChangePasswordViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    view()->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    buildViews();
    navigationItem()->setTitle(QVLocalizedString("Change password"));
    auto cancel = platform::Image::imageNamed("iconTopCancel");
    // Template rendering lets the bar's tint colour the icon; a missing image is passed on as it
    // is.
    if (cancel)
        cancel = cancel->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    auto me = self();
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        cancel, platform::BarButtonItemStyle::Plain, me,
        platform::BarButtonItem::actionOf(me,
                                          &QVChangePasswordViewController::onCancelButtonPressed)));
    // Comes last because the presenter's reply uses changeButton_ straight away.
    if (output) output->didTriggerViewReadyEvent();
}

void QVChangePasswordViewController::viewDidAppear(bool animated) {
    QVBaseViewController::viewDidAppear(animated);
    // Focus is taken on each appearance and given up in viewWillDisappear, so the two stay paired.
    if (textFieldCollection_) textFieldCollection_->becomeFirstResponder();
}

void QVChangePasswordViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (textFieldCollection_) textFieldCollection_->resignFirstResponder();
}

void QVChangePasswordViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // Layout may run before the views exist. Checking one is enough, since buildViews creates them
    // together.
    if (!scrollView_) return;
    const platform::Size root = view()->bounds().size;
    scrollView_->setFrame({0, 0, root.width, root.height - bottomInset_});
    // A width of 320 leaves 288 between the margins.
    const double width = Frame::width(*scrollView_) - 2 * kMargin;
    Frame::setSize(*textFieldCollection_,
                   textFieldCollection_->sizeThatFits({width, std::numeric_limits<double>::max()}));
    // Centres on the full height, not the shortened scroll view, so the keyboard doesn't move the
    // fields: in a 600 high view the centre stays at 300.
    textFieldCollection_->setCenter({Frame::width(*scrollView_) / 2, root.height / 2});
    Frame::setSize(*label_, {width, label_->sizeThatFits({width, 0}).height});
    Frame::centerHorizontaly(*label_);
    // The label hangs from the top of the fields and the button from their bottom, so the fields
    // must be placed first.
    Frame::setBottomForFixedHeight(*label_, Frame::top(*textFieldCollection_) - kGap);
    changeButton_->sizeToFit();
    Frame::centerHorizontaly(*changeButton_);
    Frame::setTop(*changeButton_, Frame::bottom(*textFieldCollection_) + kGap);
    loaderView_->setBounds({0, 0, kLoaderSide, kLoaderSide});
    // The loader takes the button's place while loading, so it follows the button's centre.
    loaderView_->setCenter(changeButton_->center());
    scrollView_->setContentSize({Frame::width(*scrollView_), Frame::bottom(*changeButton_) + kGap});
}

void QVChangePasswordViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // Stored so that later layout passes keep the scroll view above the keyboard.
    bottomInset_ = frame.size.height;
    const platform::Size root = view()->bounds().size;
    // Set at once rather than at the next layout pass, because the offset below is worked out from
    // the new height.
    scrollView_->setFrame({0, 0, root.width, root.height - bottomInset_});
    // The button with room around it comes into view above the keyboard.
    const double wanted = Frame::bottom(*changeButton_) + kGap - Frame::height(*scrollView_);
    // Caps the scroll so the button's top edge stays in view. With 350 of visible height and a
    // button from 380 to 420, wanted is 94 and top is 356, so the offset is 94. With only 60
    // visible, wanted is 384 and the cap of 356 applies.
    const double top = Frame::top(*changeButton_) - kGap;
    const double offset = std::max(0.0, std::min(wanted, top));
    // Scrolls only further down, so a user who is already past this point isn't pulled back.
    if (offset > scrollView_->contentOffset().y)
        scrollView_->setContentOffsetAnimated({0, offset}, true);
}

void QVChangePasswordViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    bottomInset_ = 0;
    if (scrollView_) scrollView_->setFrame(view()->bounds());
}

void QVChangePasswordViewController::setupInitialState() {
    // Nothing has been typed yet, so there is no valid pair to submit.
    changeButton_->setEnabled(false);
}

void QVChangePasswordViewController::setChangeButtonEnabled(bool enabled) {
    changeButton_->setEnabled(enabled);
}

void QVChangePasswordViewController::showLoading() {
    changeButton_->setHidden(true);
    // Cancel is switched off as well, so it can't close the screen while the request runs.
    if (auto cancel = navigationItem()->leftBarButtonItem()) cancel->setEnabled(false);
    loaderView_->setHidden(false);
    loaderView_->startAnimating();
}

// Undoes showLoading after a failed change. On success the presenter closes the screen without
// calling this.
void QVChangePasswordViewController::finishLoading() {
    changeButton_->setHidden(false);
    if (auto cancel = navigationItem()->leftBarButtonItem()) cancel->setEnabled(true);
    loaderView_->setHidden(true);
    loaderView_->stopAnimating();
}

bool QVChangePasswordViewController::textFieldShouldReturn(
    const std::shared_ptr<platform::TextField>& textField) {
    // Return on the old password submits nothing. While loading, the button is hidden but can
    // still be enabled, so Return may get through here; the presenter's changing_ flag then drops
    // the repeat.
    if (textField == std::static_pointer_cast<platform::TextField>(newPasswordField()) &&
        changeButton_->isEnabled())
        onChangeButtonPressed(changeButton_);
    return true;
}

void QVChangePasswordViewController::onCancelButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelEvent();
}

void QVChangePasswordViewController::onChangeButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerChangePasswordEvent();
}

void QVChangePasswordViewController::onOldPasswordChanged(
    const std::shared_ptr<platform::Control>&) {
    // Sends the whole current text on each edit, even when empty, so clearing the field turns
    // CHANGE off.
    if (auto field = oldPasswordField(); field && output)
        output->didRequestOldPassword(field->text());
}

void QVChangePasswordViewController::onNewPasswordChanged(
    const std::shared_ptr<platform::Control>&) {
    if (auto field = newPasswordField(); field && output)
        output->didRequestNewPassword(field->text());
}
