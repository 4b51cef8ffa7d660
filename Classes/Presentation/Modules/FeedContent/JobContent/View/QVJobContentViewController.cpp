/*
 * Carries out the presenter's orders on the job page and sends the page's events back to it. Rows
 * go through the data display manager, while a loading overlay covers the page until they are in
 * place. A second view of the same class serves as the page's placeholder, so title and pattern
 * are written to both. After prepareForReuse() the overlay is back and the old rows are gone,
 * ready for another job.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageOutput.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"

// Gives null when the output is unset or of another type; callers test for that and drop the
// event.
std::shared_ptr<QVJobContentViewOutput> QVJobContentViewController::jobOutput() const {
    return std::dynamic_pointer_cast<QVJobContentViewOutput>(output);
}

void QVJobContentViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    // The overlay goes in before the ready event, because the output may answer at once with rows,
    // and displaySectionItems() dissolves the overlay.
    view()->addSubview(loadingOverlayView());
    if (auto events = jobOutput()) events->didTriggerViewReadyEvent();
}

void QVJobContentViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    loadingOverlayView()->setFrame(view()->bounds());
}

void QVJobContentViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    // Done at each appearance, since another screen may have hidden the bar in the meantime.
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void QVJobContentViewController::viewWillAppearInitially() {
    QVFeedContentTableViewController::viewWillAppearInitially();
    if (auto events = jobOutput()) events->didTriggerInitialViewWillAppearEvent();
}

// Builds the name from the current title with a capital after each space: "senior PM/quant"
// becomes "Senior Pm/quant". Letters outside a to z are not capitalized, and with no title the
// name is empty.
std::string QVJobContentViewController::screenName() {
    std::string name = platform::lowercaseString(title().value_or(""));
    bool wordStart = true;
    for (auto& c : name) {
        if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        wordStart = c == ' ';
    }
    return name;
}

const std::shared_ptr<QVJobContentPlaceholderView>&
QVJobContentViewController::loadingOverlayView() {
    // Made on first use, so title and pattern can be set before the view has loaded.
    if (!loadingOverlayView_) loadingOverlayView_ = std::make_shared<QVJobContentPlaceholderView>();
    return loadingOverlayView_;
}

std::shared_ptr<QVJobContentPlaceholderView> QVJobContentViewController::jobPlaceholderView() {
    if (!placeholderView_) placeholderView_ = std::make_shared<QVJobContentPlaceholderView>();
    return placeholderView_;
}

std::shared_ptr<platform::View> QVJobContentViewController::placeholderView() {
    return jobPlaceholderView();
}

void QVJobContentViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    // Comes before the check below, so that a page whose view isn't loaded yet also starts out
    // covered.
    loadingOverlayView()->setHidden(false);
    // Calling view() would load the view, which a page that was never shown doesn't need.
    if (!isViewLoaded()) return;
    view()->addSubview(loadingOverlayView());
    // An empty list clears the previous job's rows.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

void QVJobContentViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVJobContentViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVJobContentViewController::setPlaceholderTitle(const std::string& title) {
    jobPlaceholderView()->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVJobContentViewController::showTitle(const std::string& title) {
    setTitle(title);
    // The controller's own title feeds screenName() and navigationTitle(); a pager around the page
    // has to be told separately.
    if (auto pager = pageOutput()) pager->updateNavigationTitle(title);
}

void QVJobContentViewController::showHeaderPattern(const char* imageName) {
    auto image = platform::Image::imageNamed(imageName);
    // The header is touched only once the view exists. Before that, the two placeholder views
    // alone take the image.
    if (isViewLoaded()) headerView()->setImage(image);
    jobPlaceholderView()->setPatternImage(image);
    loadingOverlayView()->setPatternImage(image);
}

void QVJobContentViewController::showJobHeaderPattern() {
    showHeaderPattern("imgPatternJob");
}

void QVJobContentViewController::showSearchAndHireHeaderPattern() {
    showHeaderPattern("imgPatternHire");
}

void QVJobContentViewController::showApplyJobAlert() {
    auto alert = platform::AlertController::alertControllerWithTitle(
        std::nullopt, QVLocalizedString("Do you realy want to apply this job?"),
        platform::AlertControllerStyle::Alert);
    // Weak, so an alert left open doesn't keep the page alive; the answer is then dropped if the
    // page has gone.
    std::weak_ptr<QVJobContentViewController> weak =
        std::static_pointer_cast<QVJobContentViewController>(sharedController());
    alert->addAction(platform::AlertAction::actionWithTitle(
        QVLocalizedString("Apply"), platform::AlertActionStyle::Default, [weak](const auto&) {
            auto self = weak.lock();
            auto events = self ? self->jobOutput() : nullptr;
            // Only this answer goes on to the output. Cancel has no handler, so the output hears
            // nothing of it.
            if (events) events->didSelectAlertApplyJobButton();
        }));
    alert->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    AlertWindow::show(alert);
}

void QVJobContentViewController::displaySectionItems(const SectionItems& sectionItems) {
    // Rows that arrive before the view has loaded are not kept, so the caller must wait for the
    // ready event.
    if (!dataDisplayManager || !isViewLoaded()) return;
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView());
    // Comes after the rows are handed to the table, so that the overlay gives way to content and
    // not to an empty page.
    dissolveFromOverlay(loadingOverlayView());
}

void QVJobContentViewController::showButtonLoader() {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(true);
}

void QVJobContentViewController::hideButtonLoader() {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(false);
}
