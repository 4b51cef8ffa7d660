/*
 * Runs the profile editing screen. setupInitialState builds the views that later calls rely on;
 * the display, loading and picker methods then change them, and user actions go back through
 * output. Firm and job suggestions share one floating table: a call builds its items, finds the
 * row's cell, scrolling to it if needed, and has the animator show the table there. A picked item
 * fills the text field, closes the table and reports its title. Countries use a separate wheel at
 * the bottom of the view.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewController.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Animator/QVAccountEditTablePickerAnimator.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManager.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewOutput.h"
#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/UIScrollView+KVBKeyboardAutoScroll.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"
#include "Platform/UI/TextField.h"

#include <algorithm>

namespace {

// Tinted by the navigation bar.
std::optional<platform::Image> templateImageNamed(const char* name) {
    // A missing image passes through as an empty optional and is not dereferenced.
    auto image = platform::Image::imageNamed(name);
    if (image) return image->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    return image;
}

} // namespace

// The cast is unchecked but holds, because the pointer refers to this very object. Callers turn
// the result into weak captures and button targets.
std::shared_ptr<QVAccountEditViewController> QVAccountEditViewController::self() {
    return std::static_pointer_cast<QVAccountEditViewController>(sharedController());
}

const std::shared_ptr<QVAccountEditTablePickerAnimator>&
QVAccountEditViewController::tablePickerAnimator() {
    // Built on first use with the views that exist at that moment. A call before setupInitialState
    // would fix null views in the animator, and one made outside a navigation controller would fix
    // a null bar.
    if (!tablePickerAnimator_) {
        auto navigation = navigationController();
        tablePickerAnimator_ = QVAccountEditTablePickerAnimator::
            createWithParentViewNavigationBarTableViewTablePickerView(
                view(), navigation ? navigation->navigationBar() : nullptr, tableView_,
                tablePickerView_);
    }
    return tablePickerAnimator_;
}

void QVAccountEditViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // No views are made here; they wait for setupInitialState, so the lifecycle methods below must
    // cope with their absence.
    if (output) output->didTriggerViewReadyEvent();
}

void QVAccountEditViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // Otherwise only the accessory bar's action hides the wheel, so leaving the screen has to do
    // it too.
    if (pickerView_) pickerView_->hide();
}

void QVAccountEditViewController::setupInitialState() {
    navigationItem()->setTitle(QVLocalizedString("Edit profile"));
    view()->setBackgroundColor(platform::Color::whiteColor());
    tableView_ = std::make_shared<platform::TableView>();
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    KVBKeyboardAutoScroll::setAutoScrollEnable(*tableView_, true);
    // Later subviews lie on top: first the table, then the suggestions, then the overlay, which
    // therefore covers both while loading.
    view()->addSubview(tableView_);

    tablePickerView_ = QVTablePickerView::create();
    // Starts transparent and stays so until the animator shows it for a cell.
    tablePickerView_->setAlpha(0);
    view()->addSubview(tablePickerView_);

    // Created but not added to the view here; displayCountriesWithDefaultCountry shows it when
    // needed.
    pickerView_ = std::make_shared<QVPickerView>();

    loadingOverlayView_ = std::make_shared<platform::View>();
    loadingOverlayView_->setHidden(true);
    loadingOverlayView_->setBackgroundColor(platform::Color::whiteColor().withAlpha(0.75));
    view()->addSubview(loadingOverlayView_);
    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loadingOverlayView_->addSubview(loaderView_);
}

// Both edited states install this button, so that leaving after a change goes through
// onBackButtonPressed and its question.
void QVAccountEditViewController::setBackButton() {
    auto me = self();
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        templateImageNamed("iconTopBack"), platform::BarButtonItemStyle::Plain, me,
        platform::BarButtonItem::actionOf(me, &QVAccountEditViewController::onBackButtonPressed)));
}

void QVAccountEditViewController::setupEditedValidState() {
    // Nothing in this class clears the flag, so one edit makes Back ask for as long as the screen
    // lives.
    isEdited_ = true;
    setBackButton();
    auto me = self();
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithImage(
        templateImageNamed("iconTopDone"), platform::BarButtonItemStyle::Plain, me,
        platform::BarButtonItem::actionOf(me, &QVAccountEditViewController::onDoneButtonPressed)));
}

void QVAccountEditViewController::setupEditedInvalidState() {
    isEdited_ = true;
    setBackButton();
    // Removing the item leaves no Done button to press while the input is invalid. The loading
    // methods check for a missing item for this reason.
    navigationItem()->setRightBarButtonItem(nullptr);
}

void QVAccountEditViewController::displayUser(const std::shared_ptr<QVUser>& user) {
    if (dataDisplayManager) dataDisplayManager->displayObjectsInTableView(user, tableView_);
}

void QVAccountEditViewController::displayCountriesWithDefaultCountry(
    const std::vector<std::shared_ptr<QVCountry>>& countries,
    const std::shared_ptr<QVCountry>& defaultCountry) {
    // Puts the keyboard away first, since the wheel takes the same place at the bottom.
    view()->endEditing();
    auto bar = QVPickerAccessoryView::create();
    // The bar's action comes back to pickerAccessoryViewDidRequestAction, which hides the wheel.
    bar->delegate = std::static_pointer_cast<QVPickerAccessoryViewDelegate>(self());
    pickerView_->setInputAccessoryView(bar);
    // The rows have to be loaded before one of them can be selected below.
    if (dataDisplayManager) dataDisplayManager->displayObjectsInPickerView(countries, pickerView_);
    // Countries are compared by value, so the default may be a different object from the one in
    // the list. A null on either side never matches.
    const auto found = std::find_if(countries.begin(), countries.end(), [&](const auto& country) {
        return defaultCountry && country && *country == *defaultCountry;
    });
    // The position in the list serves as the row number, so the third country selects row 2 of
    // component 0. This relies on the picker factory keeping the order and count of the list.
    // Without a match no row is selected here.
    if (found != countries.end())
        pickerView_->selectRowInComponentAnimated(found - countries.begin(), 0, false);
    const platform::Size size = view()->bounds().size;
    // Spans the full width at the bottom edge: in a 375 by 667 view the rectangle starts at y =
    // 667 - 268 = 399.
    pickerView_->showInRect({0, size.height - kPickerHeight, size.width, kPickerHeight});
}

void QVAccountEditViewController::showLoading() {
    view()->endEditing();
    // The overlay covers only this controller's view, so the buttons in the navigation bar are
    // disabled separately. Either may be absent.
    if (auto right = navigationItem()->rightBarButtonItem()) right->setEnabled(false);
    if (auto left = navigationItem()->leftBarButtonItem()) left->setEnabled(false);
    loadingOverlayView_->setHidden(false);
    loaderView_->startAnimating();
}

void QVAccountEditViewController::finishLoading() {
    // The items are looked up again, so buttons installed during loading are the ones enabled.
    if (auto right = navigationItem()->rightBarButtonItem()) right->setEnabled(true);
    if (auto left = navigationItem()->leftBarButtonItem()) left->setEnabled(true);
    loadingOverlayView_->setHidden(true);
    loaderView_->stopAnimating();
}

void QVAccountEditViewController::showFirmsPickerWith(
    const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) {
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items;
    // The suggestion view that this screen owns holds the items, so a strong capture in their
    // blocks would keep the screen alive.
    std::weak_ptr<QVAccountEditViewController> weak = self();
    for (const auto& firm : firms) {
        // Null entries are skipped, while a firm without a name still gets a row with an empty
        // title.
        if (!firm) continue;
        items.push_back(tablePickerItemWithTitleImageURLDidSelectBlock(
            firm->name.value_or(""), std::nullopt, [weak](const QVTablePickerViewItem& item) {
                auto screen = weak.lock();
                if (screen && screen->output)
                    screen->output->didSelectCompanyFromTablePicker(item.title);
            }));
    }
    // An empty list is passed on too and doesn't close the suggestions; hideFirmsPicker does that.
    showTablePickerWithItemsFromCellWithIndexPath(
        std::move(items), dataDisplayManager ? dataDisplayManager->firmIndexPath() : std::nullopt);
}

// Works as for firms, but opens under the job row and reports the choice through the job event.
void QVAccountEditViewController::showJobsPickerWith(const std::vector<std::string>& jobs) {
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items;
    std::weak_ptr<QVAccountEditViewController> weak = self();
    for (const auto& job : jobs) {
        items.push_back(tablePickerItemWithTitleImageURLDidSelectBlock(
            job, std::nullopt, [weak](const QVTablePickerViewItem& item) {
                auto screen = weak.lock();
                if (screen && screen->output)
                    screen->output->didSelectJobFromTablePicker(item.title);
            }));
    }
    showTablePickerWithItemsFromCellWithIndexPath(
        std::move(items), dataDisplayManager ? dataDisplayManager->jobIndexPath() : std::nullopt);
}

// Firms and jobs share one table, so either hide method closes it, whichever row opened it.
void QVAccountEditViewController::hideFirmsPicker() {
    hideTablePicker();
}

void QVAccountEditViewController::hideJobsPicker() {
    hideTablePicker();
}

void QVAccountEditViewController::pickerAccessoryViewDidRequestAction(QVPickerAccessoryView&) {
    pickerView_->hide();
}

void QVAccountEditViewController::onBackButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    // With nothing changed there is nothing to lose, so the cancel event goes out without a
    // question.
    if (!isEdited_) {
        if (output) output->didTriggerCancelEvent();
        return;
    }
    auto alert = platform::AlertController::alertControllerWithTitle(
        QVLocalizedString("Are you sure?"), QVLocalizedString("All changed will be lost"),
        platform::AlertControllerStyle::Alert);
    // Has no handler: choosing it only dismisses the alert and editing goes on.
    alert->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    // The alert's action may outlive the screen, so it holds the screen weakly.
    std::weak_ptr<QVAccountEditViewController> weak = self();
    alert->addAction(platform::AlertAction::actionWithTitle(
        QVLocalizedString("Continue"), platform::AlertActionStyle::Default, [weak](const auto&) {
            auto screen = weak.lock();
            if (screen && screen->output) screen->output->didTriggerCancelEvent();
        }));
    presentViewController(alert, true);
}

void QVAccountEditViewController::onDoneButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerDoneEvent();
}

void QVAccountEditViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // The flag and frame are stored before layout runs, because viewDidLayoutSubviews reads both
    // to place the bottom of the suggestions.
    isKeyboardVisible_ = true;
    keyboardRect_ = frame;
    view()->setNeedsLayout();
    // Forces the pass now, so the suggestions are resized within this call and not at some later
    // update.
    view()->layoutIfNeeded();
}

void QVAccountEditViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    // keyboardRect_ keeps its old value, which is ignored while this flag is false.
    isKeyboardVisible_ = false;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVAccountEditViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // Layout can run before setupInitialState. The table stands for all the views, as they are
    // created together.
    if (!tableView_) return;
    const platform::Rect bounds = view()->bounds();
    tableView_->setFrame(bounds);
    // Reads the field, not the accessor, so that a layout pass never creates the animator. With no
    // animator, or once the text field is gone, the suggestions keep their last frame.
    if (auto field = tablePickerAnimator_ ? tablePickerAnimator_->cellTextField.lock() : nullptr) {
        // The width is set before the centre, since resizing afterwards could move the centre
        // again.
        Frame::setWidth(*tablePickerView_, Frame::width(*field));
        Frame::setCenterX(*tablePickerView_, Frame::centerX(*field));
        Frame::setTop(*tablePickerView_, Frame::bottom(*field) + kTablePickerGap);
        // Ends one gap above the keyboard, or above the view's bottom edge without it: a keyboard
        // top at 400 gives 396, and a 667 high view without keyboard gives 663.
        const double bottom = isKeyboardVisible_ ? keyboardRect_.origin.y - kTablePickerGap
                                                 : bounds.size.height - kTablePickerGap;
        // The top stays one gap below the field, so only the height changes to reach this bottom.
        Frame::setBottomForFixedTop(*tablePickerView_, bottom);
    }
    loadingOverlayView_->setFrame(bounds);
    // Centres the loader: in a view 375 wide, x = (375 - 24) / 2 = 175.5.
    loaderView_->setFrame({(bounds.size.width - kLoaderSide) / 2,
                           (bounds.size.height - kLoaderSide) / 2, kLoaderSide, kLoaderSide});
}

std::shared_ptr<QVTablePickerViewItem>
QVAccountEditViewController::tablePickerItemWithTitleImageURLDidSelectBlock(
    const std::string& title, const std::optional<platform::URL>& imageURL,
    std::function<void(const QVTablePickerViewItem& item)> didSelectBlock) {
    auto item = std::make_shared<QVTablePickerViewItem>();
    item->title = title;
    item->imageURL = imageURL;
    std::weak_ptr<QVAccountEditViewController> weak = self();
    // The item stores the block that uses it, so a strong capture would make the item keep itself
    // alive.
    std::weak_ptr<QVTablePickerViewItem> weakItem = item;
    item->itemDidSelectBlock = [weak, weakItem, didSelectBlock](platform::TableView&,
                                                                const platform::IndexPath&) {
        auto screen = weak.lock();
        auto picked = weakItem.lock();
        if (!screen || !picked) return;
        if (auto field = screen->tablePickerAnimator()->cellTextField.lock())
            field->setText(picked->title);
        // Closes before reporting. In the opposite order, suggestions the output asked for in
        // reply would only replace the list and then be hidden by this call.
        screen->hideTablePicker();
        // The block is optional; without one the choice still fills the field and closes the
        // table.
        if (didSelectBlock) didSelectBlock(*picked);
    };
    return item;
}

void QVAccountEditViewController::showTablePickerWithItemsFromCellWithIndexPath(
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items,
    const std::optional<platform::IndexPath>& indexPath) {
    // While the table is open only its list changes and it stays at its present cell, so moving
    // between the firm and job rows needs a hide call first.
    if (isTablePickerShowing_) {
        tablePickerView_->setItems(std::move(items));
        return;
    }
    // No path means the row isn't in the table, so there is nothing to attach the suggestions to.
    if (!indexPath) return;
    auto cell = std::dynamic_pointer_cast<QVAccountEditTextFieldTableViewCell>(
        tableView_->cellForRowAtIndexPath(*indexPath));
    // A table has cells only for rows on or near the screen. When the row has its text field cell,
    // the suggestions open at once without scrolling.
    if (cell) {
        isTablePickerShowing_ = true;
        tablePickerAnimator()->showTablePickerForCell(cell);
        tablePickerView_->setItems(std::move(items));
        return;
    }
    // Aims to put the row's top just below the top inset: a row at y = 300 with an inset of 64
    // gives an offset of 236.
    const double target = tableView_->rectForRowAtIndexPath(*indexPath).origin.y -
                          Frame::contentInsetTop(*tableView_);
    std::weak_ptr<QVAccountEditViewController> weak = self();
    // The completion lambda is mutable so that it can move the items on to the second attempt
    // instead of copying them.
    platform::View::animate(
        kScrollToRowDuration,
        [table = tableView_, target] { Frame::setContentOffsetY(*table, target); },
        [weak, items = std::move(items), indexPath](bool) mutable {
            auto screen = weak.lock();
            if (!screen) return;
            // Makes the table create cells for its new offset, as the lookup below would otherwise
            // miss the row just scrolled to.
            screen->tableView_->layoutIfNeeded();
            // Once scrolled, a row still without a cell opens nothing rather than looping.
            if (!screen->tableView_->cellForRowAtIndexPath(*indexPath)) return;
            // Starts again from the top, so if another call opened the suggestions during the
            // scroll, this one only replaces their list.
            screen->showTablePickerWithItemsFromCellWithIndexPath(std::move(items), indexPath);
        });
}

void QVAccountEditViewController::hideTablePicker() {
    // Makes repeated hide calls harmless and avoids creating the animator just to hide something
    // never shown.
    if (!isTablePickerShowing_) return;
    isTablePickerShowing_ = false;
    tablePickerAnimator()->hideTablePicker();
}
