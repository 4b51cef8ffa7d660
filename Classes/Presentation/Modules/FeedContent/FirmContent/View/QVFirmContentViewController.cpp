/*
 * Runs the firm page's screen: it reports view events to the output and passes row and section
 * requests to the data display manager. An overlay placeholder covers the table from loading until
 * sections are displayed, and comes back when the controller is reused. Texts for the placeholders
 * may be set before the view loads, but sections are accepted only once it has loaded.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"

#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheet.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"

// Gives null when the output is unset or of another type, so callers check the result before
// sending an event.
std::shared_ptr<QVFirmContentViewOutput> QVFirmContentViewController::firmOutput() const {
    return std::dynamic_pointer_cast<QVFirmContentViewOutput>(output);
}

const std::shared_ptr<QVFirmContentPlaceholderView>&
QVFirmContentViewController::loadingOverlayView() {
    // Created on first request, so the loader and text setters work even before viewDidLoad puts
    // the overlay on screen.
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVFirmContentPlaceholderView>();
    return loadingOverlayView_;
}

std::shared_ptr<platform::View> QVFirmContentViewController::placeholderView() {
    // This is a second instance, apart from the overlay; the text setters write to both to keep
    // them alike.
    if (!placeholderView_) placeholderView_ = std::make_shared<QVFirmContentPlaceholderView>();
    return placeholderView_;
}

void QVFirmContentViewController::loadView() {
    QVFeedContentTableViewController::loadView();
    setHeaderViewHeight(kHeaderViewHeight);
}

void QVFirmContentViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    setAutomaticallyAdjustsScrollViewInsets(false);
    // The bar's opacity is fixed by preferredNavigationBarAlpha, so the automatic change is turned
    // off.
    automaticallyAdjustsNavigationBarAlpha = false;
    parallaxEffectEnabled = false;
    // The overlay goes in before the view-ready event, since the output may answer at once with
    // sections, and displaying them dissolves from this overlay.
    view()->addSubview(loadingOverlayView());
    if (auto events = firmOutput()) events->didTriggerViewReadyEvent();
}

void QVFirmContentViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    // The frame is set by hand on each layout pass, so the overlay keeps covering the view after a
    // rotation or resize.
    loadingOverlayView()->setFrame(view()->bounds());
}

void QVFirmContentViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    // Views added after viewDidLoad would otherwise lie above the overlay. Raising it doesn't
    // change whether it is hidden.
    view()->bringSubviewToFront(loadingOverlayView());
}

void QVFirmContentViewController::viewWillAppearInitially() {
    QVFeedContentTableViewController::viewWillAppearInitially();
    if (auto events = firmOutput()) events->didTriggerInitialViewWillAppearEvent();
}

void QVFirmContentViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    // The overlay is shown again even if the view isn't loaded yet; the rest touches the view and
    // would force it to load, hence the check that follows.
    loadingOverlayView()->setHidden(false);
    if (!isViewLoaded()) return;
    view()->bringSubviewToFront(loadingOverlayView());
    // An empty list drops the previous firm's rows, so they can't show up under the next firm.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

std::optional<std::string> QVFirmContentViewController::navigationTitle() {
    const auto title = QVLocalizedString("FIRM");
    // Asking for the title also sets it on the controller, so this call has a side effect.
    setTitle(title);
    return title;
}

void QVFirmContentViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVFirmContentViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVFirmContentViewController::setPlaceholderTitle(const std::string& title) {
    // The static cast holds because placeholderView() in this final class creates no other type.
    std::static_pointer_cast<QVFirmContentPlaceholderView>(placeholderView())->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVFirmContentViewController::setPlaceholderInfo(const std::string& info) {
    std::static_pointer_cast<QVFirmContentPlaceholderView>(placeholderView())
        ->setAdditionalInfo(info);
    loadingOverlayView()->setAdditionalInfo(info);
}

QVFirmContentViewInput::SectionItems QVFirmContentViewController::sectionItems() const {
    return dataDisplayManager ? dataDisplayManager->sectionItems() : SectionItems{};
}

void QVFirmContentViewController::displaySectionItems(const SectionItems& sectionItems) {
    // Sections that arrive before the view has loaded are not stored for later, so a caller should
    // wait for the view-ready event.
    if (!dataDisplayManager || !isViewLoaded()) return;
    // The table is filled before the overlay starts to dissolve, so the rows are already there
    // when it clears.
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView());
    dissolveFromOverlay(loadingOverlayView());
}

void QVFirmContentViewController::reloadCellItem(const CellItem& cellItem) {
    if (dataDisplayManager) dataDisplayManager->reloadCellItem(cellItem);
}

void QVFirmContentViewController::hideActionsForCellItem(const CellItem& cellItem) {
    if (dataDisplayManager) dataDisplayManager->hideActionsForCellItem(cellItem);
}

void QVFirmContentViewController::removeCellItemFromSectionItem(
    const CellItem& cellItem, const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) {
    if (dataDisplayManager) dataDisplayManager->removeCellItemFromSectionItem(cellItem, section);
}

void QVFirmContentViewController::removeSectionItem(
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) {
    if (dataDisplayManager) dataDisplayManager->removeSectionItem(section);
}

void QVFirmContentViewController::updateTableViewInstantly() {
    if (!tableView()) return;
    // The empty update block lets the table take up changed row heights without reloading its
    // cells.
    tableView()->beginUpdates();
    tableView()->endUpdates();
}

void QVFirmContentViewController::showShareDialogWithProviders(std::vector<std::any> providers) {
    // The call names the base class because a plain call would come back to this override.
    QVBaseViewController::showShareDialogWithProviders(std::move(providers));
}

void QVFirmContentViewController::showMoreActions(
    const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) {
    QVActionSheet::showWithActions(actions);
}
