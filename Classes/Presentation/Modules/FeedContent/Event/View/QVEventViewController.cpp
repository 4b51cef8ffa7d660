/*
 * Shows an event as a card in the table's header with rows below, covered by a loading overlay
 * until the rows are there. Lifecycle steps are reported to the output, and the setters bring back
 * the texts and the image. Two placeholders exist, the overlay in this view and the one returned
 * by placeholderView(), and both get the same texts. Displaying sections dissolves the overlay;
 * prepareForReuse puts it back for the next event.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

// Null when no output is set or it isn't an event output, so each caller checks.
std::shared_ptr<QVEventViewOutput> QVEventViewController::eventOutput() const {
    return std::dynamic_pointer_cast<QVEventViewOutput>(output);
}

void QVEventViewController::loadView() {
    QVFeedContentTableViewController::loadView();
    // The card exists only from here on, which is why the setters below test it for null.
    eventView_ = QVEventView::create();
    headerView()->addSubview(eventView_);
    tableView()->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
}

void QVEventViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    setTitle(navigationTitle());
    setHeaderViewHeight(kHeaderHeight);
    automaticallyAdjustsNavigationBarAlpha = true;
    parallaxEffectEnabled = true;
    view()->addSubview(loadingOverlayView());
    // Stays last: the output may fill the page during this call, and by now the card, header and
    // overlay are in place.
    if (auto events = eventOutput()) events->didTriggerViewReadyEvent();
}

void QVEventViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void QVEventViewController::viewWillAppearInitially() {
    QVFeedContentTableViewController::viewWillAppearInitially();
    if (auto events = eventOutput()) events->didTriggerInitialViewWillAppearEvent();
}

void QVEventViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    eventView_->topInset = kCardTopInset;
    eventView_->bottomInset = kCardBottomInset;
    const auto header = headerView()->bounds().size;
    const auto card = eventView_->sizeThatFits(header);
    eventView_->setBounds({0, 0, card.width, card.height});
    // Centres the card and puts its bottom edge on the header's. With a header 400 high and a card
    // 300 high, the centre is at 250 and the card runs from 100 to 400, so spare height ends up
    // above it.
    eventView_->setCenter({header.width / 2, header.height - card.height / 2});
    loadingOverlayView()->setFrame(view()->bounds());
}

double QVEventViewController::navigationBarVisibilityOffset() const {
    // The offset is the card's height made negative: a height of 300 gives -300. Before the view
    // is loaded there is no card to measure, and the base's value is used.
    return eventView_ ? -eventView_->sizeThatFits({0, 0}).height
                      : QVFeedContentTableViewController::navigationBarVisibilityOffset();
}

// Created on first use, so texts can be set before the view is loaded.
const std::shared_ptr<QVEventContentPlaceholderView>& QVEventViewController::loadingOverlayView() {
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVEventContentPlaceholderView>();
    return loadingOverlayView_;
}

// Separate from the overlay because a view can have only one parent: the overlay sits in this
// controller's view, while this one is handed out.
std::shared_ptr<QVEventContentPlaceholderView> QVEventViewController::eventPlaceholderView() {
    if (!placeholderView_) placeholderView_ = std::make_shared<QVEventContentPlaceholderView>();
    return placeholderView_;
}

std::shared_ptr<platform::View> QVEventViewController::placeholderView() {
    return eventPlaceholderView();
}

void QVEventViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    // Runs even when the view isn't loaded; the steps after the check need the view and its table.
    loadingOverlayView()->setHidden(false);
    if (!isViewLoaded()) return;
    // Added last, so it lies above the table again.
    view()->addSubview(loadingOverlayView());
    // The empty list removes the previous event's rows.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

std::optional<std::string> QVEventViewController::navigationTitle() {
    return platform::uppercaseString(QVLocalizedString("Event"));
}

void QVEventViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVEventViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVEventViewController::setupInitialState() {
    if (eventView_) eventView_->hideAllSubViewsButMainImageView();
}

// Both placeholders are updated, so the texts are the same whichever one is on screen.
void QVEventViewController::setPlaceholderTitle(const std::optional<std::string>& title) {
    eventPlaceholderView()->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVEventViewController::setPlaceholderDate(const std::optional<QVDate>& date) {
    eventPlaceholderView()->setDate(date);
    loadingOverlayView()->setDate(date);
}

void QVEventViewController::setPlaceholderLocation(const std::optional<std::string>& location) {
    eventPlaceholderView()->setLocation(location);
    loadingOverlayView()->setLocation(location);
}

void QVEventViewController::setEventTitle(const std::optional<std::string>& title) {
    if (!eventView_) return;
    // Uses the placeholder's line limit, so a long title wraps to the same number of lines at most
    // when the overlay gives way to the card.
    eventView_->titleLabel()->setNumberOfLines(QVEventContentPlaceholderView::kTitleLines);
    eventView_->titleLabel()->setText(title.value_or(""));
    eventView_->setNeedsLayout();
}

void QVEventViewController::setImageURL(const platform::OptionalURL& url) {
    if (!eventView_) return;
    eventView_->mainImageView()->setImageWithURL(url.optional(),
                                                 platform::Image::imageNamed("iconLoadingEvent"));
    eventView_->setNeedsLayout();
}

void QVEventViewController::setEventDateString(const std::optional<std::string>& dateString) {
    // Stored even when there is no card, because the shared label is always built from both parts.
    dateString_ = dateString;
    updateDateLocation();
}

void QVEventViewController::setEventLocation(const std::optional<std::string>& location) {
    location_ = location;
    updateDateLocation();
}

void QVEventViewController::updateDateLocation() {
    if (!eventView_) return;
    // The line break is always there, as in the placeholder, so the location keeps to the second
    // line.
    eventView_->datePlaceLabel()->setText(dateString_.value_or("") + "\n" + location_.value_or(""));
    eventView_->setNeedsLayout();
}

void QVEventViewController::displaySectionItems(const SectionItems& sectionItems) {
    // A call made before the view is loaded is dropped, not queued: the caller has to display the
    // sections again later.
    if (!dataDisplayManager || !isViewLoaded()) return;
    // Brings back what setupInitialState hid. The card and the rows are prepared first and the
    // overlay dissolves last, so it uncovers a filled page.
    eventView_->showAllSubViewsButMainImageViewAnimated(false);
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView());
    dissolveFromOverlay(loadingOverlayView());
}

void QVEventViewController::showSuccessAlertWithText(const std::string& text) {
    showInfoAlertWithTitleMessage("", text);
    // Ending the loader also unlocks the action row, which ignores taps while it is on.
    enableButtonLoader(false);
}

void QVEventViewController::showErrorAlertWithText(const std::string& text) {
    showInfoAlertWithTitleMessage("", text);
    // A failure unlocks the row as well, so the member can try again.
    enableButtonLoader(false);
}

void QVEventViewController::enableButtonLoader(bool enabled) {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(enabled);
}
