/*
 * Runs the preferences screen: a table of settings, a picker that slides in at the bottom and a
 * loader over the table. User actions go to the output, which in turn drives the screen through
 * the display, update, picker and loader methods. Work on rows and picker values is passed to the
 * data display manager. Those methods rely on views made in viewDidLoad, so they belong after it.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"

#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesDataDisplayManager.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

// The unchecked cast holds because the object is itself a QVPreferencesViewController.
std::shared_ptr<QVPreferencesViewController> QVPreferencesViewController::self() {
    return std::static_pointer_cast<QVPreferencesViewController>(sharedController());
}

void QVPreferencesViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(QVLocalizedString("Preferences"));
    setAutomaticallyAdjustsScrollViewInsets(true);
    auto me = self();
    tableView_ = std::make_shared<platform::TableView>(view()->bounds());
    // Selection stands for "on", so several rows must be able to stay selected at once.
    tableView_->setAllowsMultipleSelection(true);
    // The table draws no separators of its own; the switch and title cells ask their base class
    // for one.
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    view()->addSubview(tableView_);
    // Set before the output hears that the view is ready, because the manager reads the delegate
    // when it displays the sections.
    if (dataDisplayManager)
        dataDisplayManager->tableViewManagerScrollDelegate =
            std::static_pointer_cast<platform::ScrollViewDelegate>(me);

    pickerView_ = std::make_shared<QVPickerView>();
    pickerView_->setHidden(true);
    auto bar = QVPickerAccessoryView::create();
    bar->delegate = std::static_pointer_cast<QVPickerAccessoryViewDelegate>(me);
    pickerView_->setInputAccessoryView(bar);

    loaderView_ = std::make_shared<QVLoaderView>();
    loaderView_->setAlpha(0);
    view()->addSubview(loaderView_);
    // Comes after the table, picker and loader exist: the output may answer at once by showing the
    // loader or the settings.
    if (output) output->didTriggerViewReadyEvent();

    auto cancel = platform::Image::imageNamed("iconTopCancel");
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        cancel, platform::BarButtonItemStyle::Plain, me,
        platform::BarButtonItem::actionOf(me, &QVPreferencesViewController::cancelButtonPressed)));
}

void QVPreferencesViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // The picker is not added to this screen's view here, so it is dismissed explicitly when the
    // screen goes away.
    hidePicker();
}

void QVPreferencesViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    if (!tableView_) return;
    tableView_->setFrame(view()->bounds());
    loaderView_->setFrame(view()->bounds());
}

void QVPreferencesViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

void QVPreferencesViewController::displayObjects(
    const std::vector<std::shared_ptr<QVSettingsSection>>& sections) {
    if (dataDisplayManager)
        dataDisplayManager->displaySettingsSectionsInTableView(sections, tableView_);
}

void QVPreferencesViewController::updateBoolSettingsSelectionAnimated(
    const std::vector<std::shared_ptr<QVBoolSetting>>& settings, bool animated) {
    if (dataDisplayManager)
        dataDisplayManager->updateBoolSettingsSelectionAnimated(settings, animated);
}

void QVPreferencesViewController::reloadSettingAnimated(const std::shared_ptr<QVSetting>& setting,
                                                        bool animated) {
    if (dataDisplayManager) dataDisplayManager->reloadSettingAnimated(setting, animated);
}

// Changes the bottom side alone and writes the other sides back as they were. The scroll
// indicators get the same inset, so they end above the picker too. The table must exist.
void QVPreferencesViewController::setBottomInset(double inset) {
    auto insets = tableView_->contentInset();
    insets.bottom = inset;
    tableView_->setContentInset(insets);
    auto indicators = tableView_->scrollIndicatorInsets();
    indicators.bottom = inset;
    tableView_->setScrollIndicatorInsets(indicators);
}

// Fills the picker and turns it to the current value before it becomes visible, then slides it
// into a strip of kPickerHeight along the bottom edge, as wide as the view.
void QVPreferencesViewController::displayPickerForSetting(
    const std::shared_ptr<QVTextSetting>& setting) {
    if (dataDisplayManager)
        dataDisplayManager->displayTextSettingInPickerView(setting, pickerView_);
    pickerView_->setHidden(false);
    const platform::Size size = view()->bounds().size;
    std::weak_ptr<QVPreferencesViewController> weak = self();
    pickerView_->showInRectWithAnimationBlockCompletionBlock(
        {0, size.height - kPickerHeight, size.width, kPickerHeight},
        [weak] {
            // The inset changes inside the animation block, so the table makes room while the
            // picker moves and its last rows can still be scrolled into sight. The weak pointer
            // keeps the block from extending the screen's life.
            if (auto screen = weak.lock()) screen->setBottomInset(kPickerHeight);
        },
        nullptr);
}

// Does nothing before viewDidLoad has made the picker. Once it exists the table does too, as it is
// made earlier, so the inset can be reset.
void QVPreferencesViewController::hidePicker() {
    if (!pickerView_) return;
    std::weak_ptr<QVPreferencesViewController> weak = self();
    pickerView_->hideWithAnimationBlockCompletionBlock(
        [weak] {
            if (auto screen = weak.lock()) screen->setBottomInset(0);
        },
        [weak](bool) {
            // Hidden in the completion block, since hiding it earlier would cut the slide-out
            // short.
            if (auto screen = weak.lock()) screen->pickerView_->setHidden(true);
        });
}

// The loader was added after the table and shares its frame, so raising its alpha covers the list.
void QVPreferencesViewController::showLoader() {
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
}

void QVPreferencesViewController::hideLoader() {
    loaderView_->setAlpha(0);
    loaderView_->stopAnimating();
}

// There is no value to commit here: the wheel's rows report a choice as it is selected, so the bar
// has only to close the picker.
void QVPreferencesViewController::pickerAccessoryViewDidRequestAction(QVPickerAccessoryView&) {
    hidePicker();
}

// Called as a drag starts, so the output gets one event per drag and not one per scroll step. It
// arrives through the delegate set in viewDidLoad.
void QVPreferencesViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    if (ScrollDirection::verticalScrollDirection(scrollView) == 0)
        output->didTriggerSwipeDownEvent();
    else
        output->didTriggerSwipeUpEvent();
}

// Reports the press and leaves closing the screen to the output.
void QVPreferencesViewController::cancelButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelButton();
}
