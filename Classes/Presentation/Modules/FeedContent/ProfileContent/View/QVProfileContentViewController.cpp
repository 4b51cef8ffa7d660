/*
 * Runs the profile page's view: it builds the avatar over the table, covers the page with a
 * loading overlay and passes view events to the output. When section items arrive they go to the
 * data display manager, and the overlay then dissolves to show them. Reuse goes the other way: the
 * overlay comes back, and the image and rows are cleared. The overlay and the placeholder are made
 * on first use, so their texts can be set before the view has loaded.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

std::shared_ptr<QVProfileContentViewOutput> QVProfileContentViewController::profileOutput() const {
    // Null when the output is unset or of another type, so callers check it.
    return std::dynamic_pointer_cast<QVProfileContentViewOutput>(output);
}

const std::shared_ptr<QVProfileContentPlaceholderView>&
QVProfileContentViewController::loadingOverlayView() {
    // Made on demand because reuse, the loader calls and the placeholder texts may all reach it
    // before viewDidLoad.
    if (!loadingOverlayView_)
        loadingOverlayView_ = std::make_shared<QVProfileContentPlaceholderView>();
    return loadingOverlayView_;
}

std::shared_ptr<QVProfileContentPlaceholderView>
QVProfileContentViewController::profilePlaceholderView() {
    // A second view and not the overlay itself, which is a subview of this page and so cannot sit
    // in another parent at the same time.
    if (!placeholderView_) placeholderView_ = std::make_shared<QVProfileContentPlaceholderView>();
    return placeholderView_;
}

std::shared_ptr<platform::View> QVProfileContentViewController::placeholderView() {
    return profilePlaceholderView();
}

void QVProfileContentViewController::viewDidLoad() {
    QVFeedContentTableViewController::viewDidLoad();
    headerView()->setImage(platform::Image::imageNamed("imgPatternProfile"));
    profileImageContainerView_ = std::make_shared<platform::View>();
    auto shadow = profileImageContainerView_->layer();
    shadow->setShadowColor(platform::Color::blackColor());
    shadow->setShadowOpacity(0.25);
    shadow->setShadowOffset({0, 0});
    shadow->setShadowRadius(2);
    // As a subview of the table, the avatar scrolls with the rows.
    tableView()->addSubview(profileImageContainerView_);
    profileImageView_ = QVFeedImageView::create();
    profileImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingProfile"));
    profileImageView_->placeHolderIconImageView()->setContentMode(
        platform::ContentMode::ScaleAspectFit);
    profileImageView_->setClipsToBounds(true);
    profileImageContainerView_->addSubview(profileImageView_);
    // Added after the base has set up its views, so it covers them.
    view()->addSubview(loadingOverlayView());
    // Comes last, because the output may answer at once with calls such as setProfileImageURL that
    // need the views made above.
    if (auto events = profileOutput()) events->didTriggerViewReadyEvent();
}

void QVProfileContentViewController::viewDidLayoutSubviews() {
    QVFeedContentTableViewController::viewDidLayoutSubviews();
    loadingOverlayView()->setFrame(view()->bounds());
    // The base lays out once while it loads, before the avatar is made.
    if (!profileImageContainerView_) return;
    profileImageContainerView_->setBounds({0, 0, kAvatarSize, kAvatarSize});
    profileImageView_->setFrame(profileImageContainerView_->bounds());
    // Half of 96 is 48, which turns the square into a circle.
    const double radius = profileImageView_->bounds().size.width / 2;
    profileImageView_->layer()->setCornerRadius(radius);
    profileImageContainerView_->layer()->setCornerRadius(radius);
    // In table coordinates the centre is 12 - 48 = -36, so the avatar runs from -84 to 12: mostly
    // above the first row, with its lowest 12 points over it.
    profileImageContainerView_->setCenter(
        {tableView()->bounds().size.width / 2, 12 - profileImageView_->bounds().size.height / 2});
    profileImageContainerView_->layer()->setShadowPath(
        platform::BezierPath::pathWithOvalInRect(profileImageView_->bounds()));
}

void QVProfileContentViewController::viewWillAppear(bool animated) {
    QVFeedContentTableViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    // Keeps the overlay above whatever was added or raised since the last appearance.
    view()->bringSubviewToFront(loadingOverlayView());
}

void QVProfileContentViewController::viewWillAppearInitially() {
    if (auto events = profileOutput()) events->didTriggerInitialViewWillAppearEvent();
}

void QVProfileContentViewController::prepareForReuse() {
    QVFeedContentTableViewController::prepareForReuse();
    // Done before the check below, so a page reused before it has loaded also starts out covered.
    loadingOverlayView()->setHidden(false);
    // Without a loaded view there is no avatar image to clear, and the lines below would use a
    // null pointer.
    if (!isViewLoaded()) return;
    profileImageView_->setImage(std::nullopt);
    view()->bringSubviewToFront(loadingOverlayView());
    // Empty sections drop the last member's rows, so they cannot show for the next one.
    if (dataDisplayManager) dataDisplayManager->displaySectionItemsInTableView({}, tableView());
    tableView()->setHidden(true);
}

std::optional<std::string> QVProfileContentViewController::navigationTitle() {
    // Also sets the controller's own title. An untranslated "Profile" comes out as "PROFILE".
    setTitle(platform::uppercaseString(QVLocalizedString("Profile")));
    return title();
}

void QVProfileContentViewController::showContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(true);
}

void QVProfileContentViewController::hideContentPageLoader() {
    loadingOverlayView()->setShouldShowLoader(false);
}

void QVProfileContentViewController::setupInitialState() {
    tableView()->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
}

void QVProfileContentViewController::setPlaceholderTitle(const std::string& title) {
    // Both views get the text, so the page reads the same whichever of them is on screen.
    profilePlaceholderView()->setTitle(title);
    loadingOverlayView()->setTitle(title);
}

void QVProfileContentViewController::setPlaceholderAdditionalInfo(const std::string& info) {
    profilePlaceholderView()->setAdditionalInfo(info);
    loadingOverlayView()->setAdditionalInfo(info);
}

void QVProfileContentViewController::setProfileImageURL(const platform::OptionalURL& url) {
    // A URL that comes before viewDidLoad is dropped and not kept, so it must be sent after the
    // view ready event.
    if (!profileImageView_) return;
    profileImageView_->setImageWithURL(url.optional(),
                                       platform::Image::imageNamed("iconLoadingProfile"));
}

void QVProfileContentViewController::displaySectionItems(const SectionItems& sectionItems) {
    // The rows go in before the overlay starts to dissolve, so it does not uncover an empty table.
    // The dissolve runs even when no display manager is set.
    if (dataDisplayManager)
        dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView());
    dissolveFromOverlay(loadingOverlayView());
}

void QVProfileContentViewController::updateTableState() {
    // An empty update pair: rows are measured again but not reloaded.
    tableView()->beginUpdates();
    tableView()->endUpdates();
}

void QVProfileContentViewController::showButtonLoader() {
    // Has an effect only once sections were displayed, as the display manager finds the action row
    // among them.
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(true);
}

void QVProfileContentViewController::hideButtonLoader() {
    if (dataDisplayManager) dataDisplayManager->enableButtonLoader(false);
}
