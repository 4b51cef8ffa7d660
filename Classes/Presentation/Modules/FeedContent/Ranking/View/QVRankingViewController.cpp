/*
 * Runs the ranking page's view: a cover card hanging over the top of the table, a loading overlay
 * in front, and a table whose sections are handed in. viewDidLoad builds the card, adds the
 * overlay and then tells the output that the view is ready; from then on a cover URL and sections
 * can be taken in. The two placeholder views are made on first use, so a title or loader state can
 * be set before the view loads. A finished cover load forces a layout that refits the picture.
 * displaySectionItems fills the table and dissolves the overlay, and prepareForReuse brings the
 * overlay back.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

// Null when output is unset or does not implement the ranking events, so callers test the result
// before use.
std::shared_ptr<QVRankingViewOutput> QVRankingViewController::rankingOutput() const {
    return std::dynamic_pointer_cast<QVRankingViewOutput>(output);
}

const std::shared_ptr<QVRankingContentPlaceholderView>&
QVRankingViewController::loadingOverlayView() {
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVRankingContentPlaceholderView>();
    return loadingOverlayView_;
}

// A separate instance from loadingOverlayView_, though of the same class; this one is handed out
// through placeholderView().
std::shared_ptr<QVRankingContentPlaceholderView> QVRankingViewController::rankingPlaceholderView() {
    if (!placeholderView_) placeholderView_ = std::make_shared<QVRankingContentPlaceholderView>();
    return placeholderView_;
}

std::shared_ptr<platform::View> QVRankingViewController::placeholderView() {
    return rankingPlaceholderView();
}

QVRankingViewInput::SectionItems QVRankingViewController::sectionItems() const {
    return dataDisplayManager ? dataDisplayManager->sectionItems() : SectionItems{};
}

void QVRankingViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    coverContainerView_ = std::make_shared<platform::View>();
    coverContainerView_->setBackgroundColor(platform::Color::whiteColor());
    auto shadow = coverContainerView_->layer();
    shadow->setShadowColor(platform::Color::blackColor());
    shadow->setShadowOpacity(0.25);
    shadow->setShadowOffset({0, 0});
    shadow->setShadowRadius(2);
    // As a subview of the table, the card scrolls with the rows instead of staying fixed on the
    // page.
    tableView()->addSubview(coverContainerView_);
    coverImageView_ = QVFeedImageView::create();
    coverImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingRanking"));
    coverContainerView_->addSubview(coverImageView_);
    headerView()->setImage(platform::Image::imageNamed("imgPatternRanking"));
    tableView()->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    view()->addSubview(loadingOverlayView());
    // Comes last because setCoverURL does nothing before coverImageView_ exists; an output that
    // answers this event at once finds the card and the overlay in place.
    if (auto events = rankingOutput()) events->didTriggerViewReadyEvent();
}

void QVRankingViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    loadingOverlayView()->setFrame(view()->bounds());
    // The base lays out once while it loads, before the card is made.
    if (!coverContainerView_) return;
    coverContainerView_->setBounds({0, 0, kCoverWidth, kCoverHeight});
    // With a height of 170 and an overlap of 12 the centre lies at y = -73, so the card spans -158
    // to 12 in the table's coordinates.
    coverContainerView_->setCenter(
        {tableView()->bounds().size.width / 2, -(kCoverHeight / 2 - kCoverOverlap)});
    // Set again at each layout to match the card's bounds; the shadow follows the card's
    // rectangle, not the picture's.
    coverContainerView_->layer()->setShadowPath(
        platform::BezierPath::pathWithRect(coverContainerView_->bounds()));
    // The card's own proportions serve until a picture with a positive size is there, which gives
    // a height of 170 and an offset of 0. The size check below also keeps a zero height or a zero
    // aspect out of the divisions.
    double aspect = kCoverWidth / kCoverHeight;
    if (const auto& picture = coverImageView_->image()) {
        const auto size = picture->size();
        if (size.width > 0 && size.height > 0) aspect = size.width / size.height;
    }
    // The width stays 128 and the bottom edges meet: a 300 by 300 picture gets height 128 at y =
    // 42, while a 100 by 200 one gets height 256 at y = -86 and rises above the card.
    const double height = kCoverWidth / aspect;
    coverImageView_->setFrame({0, kCoverHeight - height, kCoverWidth, height});
}

void QVRankingViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    view()->bringSubviewToFront(loadingOverlayView());
}

void QVRankingViewController::viewWillAppearInitially() {
    QVFeedContentTableViewController::viewWillAppearInitially();
    if (auto events = rankingOutput()) events->didTriggerInitialViewWillAppearEvent();
}

void QVRankingViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    loadingOverlayView()->setHidden(false);
    // The overlay can be reset before the view loads, but coverImageView_ is null until
    // viewDidLoad has run.
    if (!isViewLoaded()) return;
    coverImageView_->setImage(std::nullopt);
    view()->bringSubviewToFront(loadingOverlayView());
    // The empty list replaces the previous ranking's sections, so they don't show when the page is
    // used again.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

std::optional<std::string> QVRankingViewController::navigationTitle() {
    // Asking for the title also stores it on the controller.
    setTitle(platform::uppercaseString(QVLocalizedString("RANKING")));
    return title();
}

void QVRankingViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVRankingViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVRankingViewController::setPlaceholderTitle(const std::string& title) {
    // Both instances get the title, so the placeholder and the overlay read the same.
    rankingPlaceholderView()->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVRankingViewController::setCoverURL(const platform::OptionalURL& url) {
    // A URL given before viewDidLoad is dropped, not kept for later.
    if (!coverImageView_) return;
    // Held weakly so that a slow image load does not keep a closed page alive.
    std::weak_ptr<QVRankingViewController> weak =
        std::static_pointer_cast<QVRankingViewController>(sharedController());
    // The card fits the picture once it is known.
    coverImageView_->setImageWithURL(
        url.optional(), platform::Image::imageNamed("iconLoadingRanking"), 0, [weak](auto&&...) {
            auto self = weak.lock();
            if (!self || !self->isViewLoaded()) return;
            // Marking the layout as stale and running it at once makes viewDidLayoutSubviews read
            // the new picture's size now.
            self->view()->setNeedsLayout();
            self->view()->layoutIfNeeded();
        });
}

void QVRankingViewController::displaySectionItems(const SectionItems& sectionItems) {
    if (!dataDisplayManager || !isViewLoaded()) return;
    // The table is filled before the overlay dissolves, so the rows are already there as it fades.
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView());
    dissolveFromOverlay(loadingOverlayView());
}
