/*
 * Runs the form step where a member gives a job title, company and country or picks one of two
 * options. viewDidLoad builds the views and then tells output, so the field setters have to wait
 * for it. Typing goes out through reportEdit, and suggestions come back as items for one shared
 * list whose open state is isTablePickerShowing_. The keyboard callbacks store the keyboard's
 * state and force a layout, and viewDidLayoutSubviews turns that state and the list's into frames.
 */
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewController.h"

#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVRadioButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVCountryTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessDataDisplayManager.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessTablePickerAnimator.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewOutput.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"

namespace {

// The static cast checks nothing, so only a QVAboutBusinessViewController may be passed in.
std::shared_ptr<QVAboutBusinessViewController>
aboutBusinessSelf(platform::ViewController& controller) {
    return std::static_pointer_cast<QVAboutBusinessViewController>(controller.sharedController());
}

} // namespace

void QVAboutBusinessViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // The views must exist before output hears the ready event below, since setters such as
    // setJobTitle write straight into them.
    buildViews();
    setAutomaticallyAdjustsScrollViewInsets(false);
    setupNavigationItems();
    if (auto container = wizard()) container->setCurrentControllerIndex(1);
    if (output) output->didTriggerViewReadyEvent();
}

void QVAboutBusinessViewController::buildViews() {
    buildStepViews(kTallTitle);
    auto root = view();
    auto self = aboutBusinessSelf(*this);

    tablePickerContainerView_ = std::make_shared<platform::View>();
    tablePickerContainerView_->setHidden(true);
    root->addSubview(tablePickerContainerView_);
    tablePickerView_ = QVTablePickerView::create();
    tablePickerView_->setAlpha(0);
    tablePickerContainerView_->addSubview(tablePickerView_);

    textFieldCollection_ = QVTextFieldCollection::create();
    textFieldCollection_->delegate = std::static_pointer_cast<QVTextFieldCollectionDelegate>(self);
    scrollView_->addSubview(textFieldCollection_);
    jobTitleTextField_ = addField("Job title");
    companyTextField_ = addField("Company");
    // The country field joins the collection through its own class and not through addField, so
    // reportEdit is not attached to it here.
    countryTextField_ = QVCountryTextField::addToCollection(*textFieldCollection_);

    inTransitionButton_ = addOption("Currently in transition",
                                    &QVAboutBusinessViewController::onInTransitionButtonPressed);
    retiredButton_ = addOption("Retired", &QVAboutBusinessViewController::onRetiredButtonPressed);

    pickerView_ = std::make_shared<QVPickerView>();
    // The country comes from the wheel, which takes the keyboard's place.
    countryTextField_->setInputView(pickerView_);
}

// Only EditingChanged is hooked up, so reportEdit runs when the member types and not when a setter
// or a picked row calls setText.
std::shared_ptr<QVTextField> QVAboutBusinessViewController::addField(const char* title) {
    auto field = textFieldCollection_->addNewTextField();
    field->setTitle(QVLocalizedString(title));
    field->setClearButtonMode(platform::TextFieldViewMode::WhileEditing);
    field->setAutocorrectionType(platform::TextAutocorrectionType::No);
    field->addTarget(aboutBusinessSelf(*this),
                     "reportEdit:", &QVAboutBusinessViewController::reportEdit,
                     platform::ControlEvents::EditingChanged);
    return field;
}

std::shared_ptr<QVRadioButton> QVAboutBusinessViewController::addOption(
    const char* title,
    void (QVAboutBusinessViewController::*handler)(const std::shared_ptr<platform::Control>&)) {
    auto button = std::make_shared<QVRadioButton>();
    button->setTitle(QVLocalizedString(title), platform::ControlState::Normal);
    button->addTarget(aboutBusinessSelf(*this), title, handler,
                      platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(button);
    return button;
}

// Builds the animator on first use and keeps it. It takes scrollView_ and tablePickerView_ at that
// moment, so the first call has to come after buildViews. The bar is looked up then too and is
// null without a navigation controller.
const std::shared_ptr<QVAboutBusinessTablePickerAnimator>&
QVAboutBusinessViewController::tablePickerAnimator() {
    if (!tablePickerAnimator_) {
        auto navigation = navigationController();
        std::shared_ptr<platform::View> bar =
            navigation ? navigation->navigationBar() : std::shared_ptr<platform::View>();
        tablePickerAnimator_ = std::make_shared<QVAboutBusinessTablePickerAnimator>(
            view(), bar, scrollView_, tablePickerView_);
    }
    return tablePickerAnimator_;
}

// Judges by width over height: 320 by 568 gives about 0.56 and counts as tall, 320 by 480 gives
// about 0.67 and does not. A view with no height yet counts as not tall, which also avoids
// dividing by zero.
bool QVAboutBusinessViewController::isWidescreenAspect() {
    auto bounds = view()->bounds();
    return bounds.size.height > 0 && bounds.size.width / bounds.size.height < 0.6;
}

void QVAboutBusinessViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto container = wizard()) {
        container->setShouldShowNavigationToolbar(true);
        container->setShouldShowNavigationButtons(true);
    }
    if (output) output->didTriggerViewAppearEvent();
}

void QVAboutBusinessViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    if (auto container = wizard()) container->setNavigationBarAlpha(0);
    pickerView_->hide();
}

// Places everything from stored state, so it can run again at any time. Order matters: the title's
// frame sets the top of the fields, their frame the top of the options, and the last option the
// content height.
void QVAboutBusinessViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    const auto& animator = tablePickerAnimator();
    // While the list is open the whole scroll view sits higher by the animator's offset, so a
    // layout pass in that time does not drop the lifted field back.
    const double top = isTablePickerShowing_ ? -animator->textFieldOffset() : 0;
    scrollView_->setFrame({0, top, width, height - bottomScrollInset_});
    tablePickerContainerView_->setFrame({0, 0, width, height});

    auto lifted = animator->textField();
    const auto field = lifted ? lifted->frame() : platform::Rect{};
    const double listTop = field.origin.y + field.size.height + 4;
    // The list ends 4 points above the keyboard and its toolbar. In a view 568 high, a 216 point
    // keyboard makes the inset 268 and the bottom 568 - 268 - 4 = 296; without a keyboard it is
    // 568 - 52 - 4 = 512.
    const double listBottom =
        height - (isKeyboardVisible_ ? bottomScrollInset_ : kKeyboardToolbarHeight) - 4;
    // With no lifted field the width is zero. A field that reaches below listBottom would give a
    // negative height, so the height stops at zero.
    tablePickerView_->setFrame({(width - field.size.width) / 2, listTop, field.size.width,
                                std::max(0.0, listBottom - listTop)});

    const bool tall = isWidescreenAspect();
    // The wording goes in before layoutTitle, so the title is laid out with the text it will show.
    titleLabel_->setText(QVLocalizedString(tall ? kTallTitle : kWideTitle));
    layoutTitle(width, tall);
    const double inner = width - 32;

    if (const auto& right = countryTextField_->rightView()) right->setBounds({0, 0, 42, 42});
    const auto fields = textFieldCollection_->sizeThatFits({inner, 0});
    // The size comes first, so the fields are laid out inside their final bounds; the frame then
    // only moves the group below the title.
    textFieldCollection_->setBounds({0, 0, fields.width, fields.height});
    textFieldCollection_->layoutIfNeeded();
    textFieldCollection_->setFrame(
        {16, titleLabel_->frame().maxY() + 16, fields.width, fields.height});

    const double optionWidth = scrollView_->frame().size.width - 32;
    inTransitionButton_->setFrame({16, textFieldCollection_->frame().maxY() + 16, optionWidth, 44});
    retiredButton_->setFrame({16, inTransitionButton_->frame().maxY(), optionWidth, 44});
    scrollView_->setContentSize({width, retiredButton_->frame().maxY() + 8});
}

// The state is stored before the forced layout because viewDidLayoutSubviews reads it. A 216 point
// keyboard gives an inset of 216 + 52 = 268, which shortens the scroll view by that much.
void QVAboutBusinessViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    isKeyboardVisible_ = true;
    keyboardRect_ = frame;
    bottomScrollInset_ = frame.size.height + kKeyboardToolbarHeight;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    if (auto container = wizard()) {
        // Compared only after the layout above, when both heights are current: the shadow appears
        // if the form is taller than the space left for it.
        container->setShouldShowNavigationToolbarShadow(scrollView_->contentSize().height >
                                                        scrollView_->frame().size.height);
    }
}

void QVAboutBusinessViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    pickerView_->hide();
    isKeyboardVisible_ = false;
    bottomScrollInset_ = 0;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// Blanks the two typed fields and blocks the next step; the country and the two options keep what
// they have.
void QVAboutBusinessViewController::setupInitialState() {
    setJobTitle("");
    setCompanyName("");
    setNextStepEnabled(false);
}

void QVAboutBusinessViewController::setJobTitle(const std::string& jobTitle) {
    jobTitleTextField_->setText(jobTitle);
}

void QVAboutBusinessViewController::setCompanyName(const std::string& company) {
    companyTextField_->setText(company);
}

void QVAboutBusinessViewController::setCountryName(const std::string& country) {
    countryTextField_->setText(country);
}

void QVAboutBusinessViewController::setNextStepEnabled(bool enabled) {
    if (auto container = wizard()) container->setForwardButtonEnabled(enabled);
}

void QVAboutBusinessViewController::showNextStepLoading() {
    if (auto container = wizard()) container->showToolbarLoading();
}

void QVAboutBusinessViewController::finishNextStepLoading() {
    if (auto container = wizard()) container->hideToolbarLoading();
}

void QVAboutBusinessViewController::showCountriesListLoading() {
    pickerView_->showLoading();
}

void QVAboutBusinessViewController::finishCountriesListLoading() {
    pickerView_->hideLoading();
}

void QVAboutBusinessViewController::resignFirstResonder() {
    textFieldCollection_->resignFirstResponder();
}

void QVAboutBusinessViewController::setCurrentCountryIndex(size_t index) {
    pickerView_->selectRowInComponentAnimated(static_cast<int64_t>(index), 0, false);
}

void QVAboutBusinessViewController::displayComponentItems(const ComponentItems& componentItems) {
    if (dataDisplayManager)
        dataDisplayManager->displayComponentItemsInPickerView(componentItems, pickerView_);
}

// Null entries are dropped, while a firm without a name still gets a row with an empty title:
// three entries, one of them null, give two rows. An empty vector still opens the list, with no
// rows.
void QVAboutBusinessViewController::showFirmsPickerWith(
    const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) {
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items;
    // Rows hold output weakly, so a row kept by the list does not keep output alive; once output
    // is gone, a tap reports nothing.
    std::weak_ptr<QVAboutBusinessViewOutput> receiver = output;
    for (const auto& firm : firms) {
        if (!firm) continue;
        items.push_back(tablePickerItemWithTitle(
            firm->name.value_or(""), std::nullopt, [receiver](QVTablePickerViewItem& item) {
                if (auto out = receiver.lock()) out->didSelectCompanyFromTablePicker(item.title);
            }));
    }
    showTablePickerWithItems(std::move(items), companyTextField_);
}

void QVAboutBusinessViewController::hideFirmsPicker() {
    hideTablePicker();
}

void QVAboutBusinessViewController::showJobsPickerWith(const std::vector<std::string>& jobs) {
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items;
    std::weak_ptr<QVAboutBusinessViewOutput> receiver = output;
    for (const auto& job : jobs) {
        items.push_back(
            tablePickerItemWithTitle(job, std::nullopt, [receiver](QVTablePickerViewItem& item) {
                if (auto out = receiver.lock()) out->didSelectJobFromTablePicker(item.title);
            }));
    }
    showTablePickerWithItems(std::move(items), jobTitleTextField_);
}

void QVAboutBusinessViewController::hideJobsPicker() {
    hideTablePicker();
}

void QVAboutBusinessViewController::didTriggerRetryButton() {
    if (output) output->didRequestRetry();
}

// Writing the pick into the field is no edit of the member's: it starts no search.
std::shared_ptr<QVTablePickerViewItem> QVAboutBusinessViewController::tablePickerItemWithTitle(
    const std::string& title, const std::optional<platform::URL>& imageURL,
    std::function<void(QVTablePickerViewItem&)> didSelectBlock) {
    auto item = std::make_shared<QVTablePickerViewItem>();
    item->title = title;
    item->imageURL = imageURL;
    // The item stores the block below, and the controller reaches the item through its list, so a
    // strong pointer to either one would form a cycle that keeps them alive.
    std::weak_ptr<platform::ViewController> weakSelf = sharedController();
    std::weak_ptr<QVTablePickerViewItem> weakItem = item;
    item->itemDidSelectBlock = [weakSelf, weakItem, block = std::move(didSelectBlock)](
                                   platform::TableView&, const platform::IndexPath&) {
        auto self = std::static_pointer_cast<QVAboutBusinessViewController>(weakSelf.lock());
        auto picked = weakItem.lock();
        if (!self || !picked) return;
        // The field is taken from the animator while the list is still open. The block runs last,
        // so output hears of the pick with the field filled and the list closed.
        if (auto field = self->tablePickerAnimator()->textField()) field->setText(picked->title);
        self->hideTablePicker();
        if (block) block(*picked);
    };
    return item;
}

// Opens the list for textField or, if it is already open, only swaps the rows and leaves the
// lifted field as it is. New results that arrive during typing therefore do not restart the
// animation.
void QVAboutBusinessViewController::showTablePickerWithItems(
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items,
    const std::shared_ptr<platform::TextField>& textField) {
    if (!isTablePickerShowing_) {
        // Set before the animator runs, so a layout pass during its work already counts the list
        // as open.
        isTablePickerShowing_ = true;
        tablePickerAnimator()->showTablePickerForTextField(textField);
    }
    tablePickerView_->setItems(std::move(items));
}

// Does nothing when the list is closed, so a pick followed by the end of editing closes it once.
void QVAboutBusinessViewController::hideTablePicker() {
    if (!isTablePickerShowing_) return;
    isTablePickerShowing_ = false;
    tablePickerAnimator()->hideTablePicker();
}

void QVAboutBusinessViewController::textFieldDidBeginEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    // Scrolls to the whole group of fields, with 4 points to spare at each end: a group at y 100
    // and 150 high asks for y 96 and height 158.
    auto block = textFieldCollection_->frame();
    scrollView_->scrollRectToVisibleAnimated(
        {block.origin.x, block.origin.y - 4, block.size.width, block.size.height + 8}, true);
    if (textField != countryTextField_) {
        pickerView_->hide();
        return;
    }
    if (output) output->didRequestCountriesList();
    std::weak_ptr<platform::ViewController> weak = sharedController();
    // keyboardRect_ is read when the queued block runs, so a keyboard frame reported in the
    // meantime is used. By then the controller may be gone or the focus elsewhere, hence both
    // checks.
    platform::DispatchQueue::main()->async([weak] {
        auto self = std::static_pointer_cast<QVAboutBusinessViewController>(weak.lock());
        if (self && self->countryTextField_->isFirstResponder())
            self->pickerView_->showInRect(self->keyboardRect_);
    });
}

// Leaving a field closes its suggestions, so the next field can get a lift of its own from
// showTablePickerWithItems.
void QVAboutBusinessViewController::textFieldDidEndEditing(
    const std::shared_ptr<platform::TextField>& textField) {
    if (textField == jobTitleTextField_ || textField == companyTextField_) hideTablePicker();
}

bool QVAboutBusinessViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
    const std::string& string) {
    // The country comes from the wheel only; keys that reach its field change nothing.
    return textField != countryTextField_ &&
           QVTextLengthLimit::allowsEdit(textField->text(), range, string,
                                         QVTextLengthLimit::kNameCharacters,
                                         QVTextLengthLimit::Unit::Characters);
}

void QVAboutBusinessViewController::loginNavigationControllerDidRequestNextStep(
    QVLoginNavigationController&) {
    if (output) output->didRequestNextStep();
}

void QVAboutBusinessViewController::reportEdit(const std::shared_ptr<platform::Control>& sender) {
    if (!output) return;
    if (sender == jobTitleTextField_) output->didSetJobTitle(jobTitleTextField_->text());
    if (sender == companyTextField_) output->didSetCompany(companyTextField_->text());
}

// At most one option is on. With Retired on, a tap here leaves only this one on, and output hears
// just didSelectInTransitionOption. A second tap leaves both off, and output hears
// didDeselectAllOptions.
void QVAboutBusinessViewController::onInTransitionButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    inTransitionButton_->setSelected(!inTransitionButton_->isSelected());
    retiredButton_->setSelected(false);
    if (!output) return;
    inTransitionButton_->isSelected() ? output->didSelectInTransitionOption()
                                      : output->didDeselectAllOptions();
}

void QVAboutBusinessViewController::onRetiredButtonPressed(
    const std::shared_ptr<platform::Control>&) {
    retiredButton_->setSelected(!retiredButton_->isSelected());
    inTransitionButton_->setSelected(false);
    if (!output) return;
    retiredButton_->isSelected() ? output->didSelectRetiredOption()
                                 : output->didDeselectAllOptions();
}

void QVAboutBusinessViewController::skipButtonPressed() {
    if (output) output->didRequestSkip();
}
