/*
 * Runs the settings screen: a table, a loading overlay above it and a version label that scrolls
 * inside the table. View events and retries go to the output, users go to the data display
 * manager, and scrolling comes back here once setAppVersion has made the screen the scroll
 * delegate. The view has to be loaded before setAppVersion or the loading methods are called, and
 * displayObjects has to come before setAppVersion, since the delegate needs the table manager made
 * there.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Categories/UITableView+ListScreen.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountDataDisplayManager.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

#include <algorithm>

// The tab item is filled in here, not in viewDidLoad, so the tab has its title and icons before
// its view is loaded.
QVAccountViewController::QVAccountViewController() {
    auto item = tabBarItem();
    item->setTitle(QVLocalizedString("Settings"));
    item->setImage(RenderingMode::originalImageNamed("iconTabSettings"));
    item->setSelectedImage(RenderingMode::originalImageNamed("iconTabSettingsActive"));
    // The opposite insets cancel out, so the icon is moved without being resized.
    item->setImageInsets({2, 0, -2, 0});
}

std::shared_ptr<QVAccountViewController> QVAccountViewController::self() {
    return std::static_pointer_cast<QVAccountViewController>(sharedController());
}

void QVAccountViewController::buildViews() {
    setAutomaticallyAdjustsScrollViewInsets(true);
    auto root = view();
    tableView_ = std::make_shared<platform::TableView>(root->bounds());
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView_);

    loadingOverlayView_ = std::make_shared<platform::View>();
    loadingOverlayView_->setBackgroundColor(platform::Color::whiteColor());
    // Starts transparent and lets touches through, so the table works until showLoading is called.
    loadingOverlayView_->setAlpha(0);
    loadingOverlayView_->setUserInteractionEnabled(false);
    root->addSubview(loadingOverlayView_);
    loaderView_ = std::make_shared<KVBLoaderView>();
    loaderView_->fillColor = ApplicationColors::qv_darkSkyBlueColor();
    loadingOverlayView_->addSubview(loaderView_);

    appVersionLabel_ = std::make_shared<platform::Label>();
    appVersionLabel_->setFont(platform::Font::systemFontOfSize(10));
    appVersionLabel_->setAlpha(0.35);
    appVersionLabel_->setTextColor(platform::Color::blackColor());
    // As a subview of the table the label moves with the content, and its frame is in content
    // coordinates.
    tableView_->addSubview(appVersionLabel_);
}

void QVAccountViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    buildViews();
    // Comes after buildViews, because the output may answer at once with calls that need the table
    // and the label.
    if (output) output->didTriggerViewReadyEvent();
}

void QVAccountViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The navigation item belongs to the tab bar controller and not to this screen, so title and
    // buttons are set again on each appearance to replace what was there.
    if (auto tabs = tabBarController()) {
        auto item = tabs->navigationItem();
        item->setTitleView(nullptr);
        item->setTitle(QVLocalizedString("Settings"));
        item->setLeftBarButtonItem(nullptr);
        item->setRightBarButtonItem(nullptr);
    }
    if (output) output->didTriggerViewAppearEvent();
}

void QVAccountViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // A layout pass may come before the views are built.
    if (!tableView_) return;
    const platform::Rect bounds = view()->bounds();
    tableView_->setFrame(bounds);
    loadingOverlayView_->setFrame(bounds);
    loaderView_->setBounds({0, 0, kLoaderSide, kLoaderSide});
    loaderView_->setCenter({bounds.size.width / 2, bounds.size.height / 2});
    if (automaticallyAdjustsScrollViewInsets()) {
        platform::EdgeInsets insets = tableView_->contentInset();
        insets.top = topLayoutGuide().length;
        insets.bottom = bottomLayoutGuide().length;
        tableView_->setContentInset(insets);
        tableView_->setScrollIndicatorInsets(insets);
        // Done once, on the first pass with a real top inset. With an inset of 64 the offset
        // becomes -64, which puts the first row right below the bar; repeating it would throw a
        // scrolled list back to the top.
        if (!didAdjustContentOffset_ && insets.top != 0) {
            tableView_->setContentOffset({0, -insets.top});
            didAdjustContentOffset_ = true;
        }
    }
    appVersionLabel_->sizeToFit();
    // Needs the label's fitted size and the new insets, so it comes last.
    updateAppVersionLabelPosition();
}

// Puts the label in the bottom right corner of the content or of the visible area, whichever ends
// lower. With a table 568 high, a bottom inset of 49 and an offset of -64, the visible area ends
// at 568 - 49 - 64 = 455. Content of 300 puts a label 12 high at 455 - 12 - 4 = 439; content of
// 668 puts it at 652, out of sight until scrolled to.
void QVAccountViewController::updateAppVersionLabelPosition() {
    if (!tableView_) return;
    const platform::Size size = appVersionLabel_->bounds().size;
    const double tableHeight = tableView_->bounds().size.height;
    const double visibleBottom =
        tableHeight - tableView_->contentInset().bottom + tableView_->contentOffset().y;
    const double bottom = std::max(tableView_->contentSize().height, visibleBottom);
    appVersionLabel_->setFrame({tableView_->bounds().size.width - size.width - 8,
                                bottom - size.height - 4, size.width, size.height});
}

void QVAccountViewController::didTriggerRetryButton() {
    if (output) output->didRequestRetry();
}

void QVAccountViewController::scrollContentToTopAnimated(bool animated) {
    ListScreen::scrollToFirstRow(tableView_, animated);
}

// The empty body is enough: an unwind segue only needs a method to aim at.
void QVAccountViewController::unwindToAccountViewController(
    const std::shared_ptr<platform::StoryboardSegue>&) {}

void QVAccountViewController::displayObjects(const std::vector<std::shared_ptr<QVUser>>& objects) {
    if (dataDisplayManager) dataDisplayManager->displayObjectsInTableView(objects, tableView_);
}

void QVAccountViewController::setAppVersion(const std::string& version) {
    if (dataDisplayManager)
        dataDisplayManager->setScrollViewDelegate(
            std::static_pointer_cast<platform::ScrollViewDelegate>(self()));
    appVersionLabel_->setText("Quovana " + version);
    // Lays out the rows first, so that the content height is current when the label is placed.
    tableView_->layoutIfNeeded();
    // Marking the view forces the next line to run a pass, which sizes the label for its new text
    // and places it.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVAccountViewController::showLoading() {
    loaderView_->startAnimating();
    // The block holds the overlay itself and not the screen, so the fade doesn't depend on the
    // screen staying alive. While shown, the overlay also keeps touches from the rows.
    platform::View::animate(kOverlayFadeDuration, [overlay = loadingOverlayView_] {
        overlay->setAlpha(kOverlayAlpha);
        overlay->setUserInteractionEnabled(true);
    });
}

void QVAccountViewController::hideLoading() {
    platform::View::animate(
        kOverlayFadeDuration,
        [overlay = loadingOverlayView_] {
            overlay->setAlpha(0);
            overlay->setUserInteractionEnabled(false);
        },
        [loader = loaderView_](bool) { loader->stopAnimating(); });
}

void QVAccountViewController::showPhoneNumberChangeConfirmation() {
    auto sheet = platform::AlertController::alertControllerWithTitle(
        std::nullopt, std::nullopt, platform::AlertControllerStyle::ActionSheet);
    // The sheet may outlast the screen, so its action holds the screen weakly and does nothing
    // once it is gone.
    std::weak_ptr<QVAccountViewController> weak = self();
    sheet->addAction(platform::AlertAction::actionWithTitle(
        "Change phone number", platform::AlertActionStyle::Default, [weak](const auto&) {
            auto screen = weak.lock();
            // Changing a number raises the same event as adding one.
            if (screen && screen->output) screen->output->didSelectAttachPhoneNumber();
        }));
    sheet->addAction(
        platform::AlertAction::actionWithTitle("Cancel", platform::AlertActionStyle::Cancel));
    AlertWindow::show(sheet);
}

void QVAccountViewController::scrollViewDidScroll(platform::ScrollView&) {
    // The visible bottom moves with the offset, so the label has to be placed again on each scroll
    // to stay in the corner when the content is short or pulled past its end.
    updateAppVersionLabelPosition();
}

// Reports one event per drag, with the direction read as the drag begins.
void QVAccountViewController::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    if (!output) return;
    if (ScrollDirection::verticalScrollDirection(scrollView) == 0)
        output->didTriggerSwipeDownEvent();
    else
        output->didTriggerSwipeUpEvent();
}
