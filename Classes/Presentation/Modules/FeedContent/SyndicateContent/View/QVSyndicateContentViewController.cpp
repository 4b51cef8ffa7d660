/*
 * Runs the syndicate page between its presenter and its table. Loading the view builds the card in
 * the header and covers the page with an overlay, then tells the output that the view is ready.
 * The presenter answers through the setters, and displaySectionItems passes the rows to the data
 * display manager, whose callback reveals the card and dissolves the overlay. prepareForReuse puts
 * the overlay back and empties the table, so the same controller can show another syndicate.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

// Null when output is unset or of another type, so each caller checks before sending an event.
std::shared_ptr<QVSyndicateContentViewOutput>
QVSyndicateContentViewController::syndicateOutput() const {
    return std::dynamic_pointer_cast<QVSyndicateContentViewOutput>(output);
}

// Made on first use, so a title or status can be set on it before the view loads.
const std::shared_ptr<QVSyndicateContentPlaceholderView>&
QVSyndicateContentViewController::loadingOverlayView() {
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVSyndicateContentPlaceholderView>();
    return loadingOverlayView_;
}

// A second instance beside the overlay, because a view can have one superview at a time: the
// overlay sits in this page, while this one is handed out through placeholderView().
std::shared_ptr<QVSyndicateContentPlaceholderView>
QVSyndicateContentViewController::syndicatePlaceholderView() {
    if (!placeholderView_) placeholderView_ = std::make_shared<QVSyndicateContentPlaceholderView>();
    return placeholderView_;
}

std::shared_ptr<platform::View> QVSyndicateContentViewController::placeholderView() {
    return syndicatePlaceholderView();
}

QVSyndicateContentViewInput::SectionItems QVSyndicateContentViewController::sectionItems() const {
    return dataDisplayManager ? dataDisplayManager->sectionItems() : SectionItems{};
}

void QVSyndicateContentViewController::loadView() {
    // The base runs first: the header and table used below come from it.
    QVFeedContentTableViewController::loadView();
    syndicateView_ = QVSyndicateView::create();
    syndicateView_->handsShakeImageView()->setHidden(true);
    syndicateView_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    syndicateView_->plateView()->setColor(ApplicationColors::qv_appleGreenColor());
    headerView()->addSubview(syndicateView_);
    tableView()->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
}

void QVSyndicateContentViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    automaticallyAdjustsNavigationBarAlpha = true;
    parallaxEffectEnabled = true;
    // The overlay goes in before the ready event, so whatever the output does in response happens
    // underneath it.
    view()->addSubview(loadingOverlayView());
    if (auto events = syndicateOutput()) events->didTriggerViewReadyEvent();
}

void QVSyndicateContentViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    loadingOverlayView()->setFrame(view()->bounds());
    // The overlay is sized above in any case; without a card there is nothing more to place.
    if (!syndicateView_) return;
    const auto header = headerView()->bounds().size;
    const auto size = syndicateView_->sizeThatFits(header);
    syndicateView_->setBounds({0, 0, size.width, size.height});
    // Centres the card across and rests its lower edge on the header's: with a header 300 high and
    // a card 100 high the centre is at 250, so the card spans 200 to 300.
    syndicateView_->setCenter({header.width / 2, header.height - size.height / 2});
}

// The negated card height, such as -100 for a card 100 high; before loadView there is no card and
// the base value applies.
double QVSyndicateContentViewController::navigationBarVisibilityOffset() const {
    return syndicateView_ ? -syndicateView_->sizeThatFits({0, 0}).height
                          : QVFeedContentTableViewController::navigationBarVisibilityOffset();
}

void QVSyndicateContentViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    // Keeps the overlay above views that joined the page after viewDidLoad.
    view()->bringSubviewToFront(loadingOverlayView());
}

void QVSyndicateContentViewController::viewWillAppearInitially() {
    QVFeedContentTableViewController::viewWillAppearInitially();
    if (auto events = syndicateOutput()) events->didTriggerInitialViewWillAppearEvent();
}

void QVSyndicateContentViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    // Done before the load check, so a controller reused before its view exists also starts out
    // covered.
    loadingOverlayView()->setHidden(false);
    if (!isViewLoaded()) return;
    view()->bringSubviewToFront(loadingOverlayView());
    // The empty display clears the old rows and also raises the generation, so a display of the
    // previous syndicate still being measured is dropped and can't dissolve the overlay. No
    // callback is passed, so the overlay stays until new sections arrive.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

// Also stores the title on the controller, then returns that stored value.
std::optional<std::string> QVSyndicateContentViewController::navigationTitle() {
    setTitle(platform::uppercaseString(QVLocalizedString("Syndicate")));
    return title();
}

void QVSyndicateContentViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVSyndicateContentViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVSyndicateContentViewController::setupInitialState() {
    // The card stays bare but for its image until displaySectionItems has handed its rows over and
    // shows the rest.
    if (syndicateView_) syndicateView_->hideAllSubViewsButMainImageView();
}

// Both placeholders get the same text, so the one handed out and the overlay look alike.
void QVSyndicateContentViewController::setPlaceholderTitle(const std::string& title) {
    syndicatePlaceholderView()->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVSyndicateContentViewController::setPlaceholderStatus(const std::string& status) {
    syndicatePlaceholderView()->setStatus(status);
    loadingOverlayView()->setStatus(status);
}

// Before loadView there is no card, and the title is dropped rather than kept for later; the other
// card setters do the same.
void QVSyndicateContentViewController::setSyndicateTitle(const std::string& title) {
    if (!syndicateView_) return;
    syndicateView_->titleLabel()->setText(title);
    syndicateView_->setNeedsLayout();
}

// Leaves the colour alone; setSyndicateStatusColor has to be called for it.
void QVSyndicateContentViewController::setSyndicateStatus(const std::string& status) {
    if (!syndicateView_) return;
    syndicateView_->plateView()->setTitle(status);
    syndicateView_->setNeedsLayout();
}

void QVSyndicateContentViewController::setSyndicateStatusColor(const platform::Color& color) {
    if (syndicateView_) syndicateView_->plateView()->setColor(color);
}

void QVSyndicateContentViewController::setSyndicateImageURL(const platform::OptionalURL& url) {
    if (!syndicateView_) return;
    // The named image stands in while the picture loads.
    syndicateView_->mainImageView()->setImageWithURL(
        url.optional(), platform::Image::imageNamed("iconLoadingSyndicate"));
}

void QVSyndicateContentViewController::displaySectionItems(const SectionItems& sectionItems) {
    // Sections that come before the view is loaded are dropped, not queued, so the presenter has
    // to wait for the ready event.
    if (!dataDisplayManager || !isViewLoaded()) return;
    // Relies on sharedController() returning this very object, as the static cast checks nothing.
    // The weak pointer lets the page go away while its rows are measured.
    std::weak_ptr<QVSyndicateContentViewController> weak =
        std::static_pointer_cast<QVSyndicateContentViewController>(sharedController());
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView(), [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Runs once the table has the rows, so the card's text and the sections appear together
        // from under the overlay.
        if (self->syndicateView_)
            self->syndicateView_->showAllSubViewsButMainImageViewAnimated(false);
        self->dissolveFromOverlay(self->loadingOverlayView());
    });
}

void QVSyndicateContentViewController::showRequestButtonLoader() {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(true);
}

void QVSyndicateContentViewController::hideRequestButtonLoader() {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(false);
}

void QVSyndicateContentViewController::setRequestButtonTitle(const std::string& title) {
    if (dataDisplayManager) dataDisplayManager->setButtonTitle(title);
}
