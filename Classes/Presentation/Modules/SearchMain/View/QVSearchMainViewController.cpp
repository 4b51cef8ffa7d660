/*
 * Runs the search screen's views and turns user actions into calls on the output. viewDidLoad
 * builds the views, lays them out once and then reports that the view is ready. From there the
 * output hears of typing, search, cancel, retry and pull to refresh, while the screen's display
 * methods change what is shown. Frames are computed in viewDidLayoutSubviews alone, so the
 * keyboard handlers just store an inset and ask for a new layout.
 */
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/VisualEffectView.h"

#include <algorithm>

void QVSearchMainViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(platform::Color::clearColor());
    placeholderImage = platform::Image::imageNamed("iconSearchEmpty");
    placeholderTitle = QVLocalizedString("No results");

    blurView = std::make_shared<platform::VisualEffectView>(platform::BlurEffectStyle::Light);
    overlayView = std::make_shared<platform::View>();
    overlayView->setBackgroundColor(platform::Color::whiteColor());
    overlayView->setAlpha(0.4);
    // Order matters: the half-clear white layer goes in first and so lies beneath the blur, and
    // the search bar and table are added above both.
    root->addSubview(overlayView);
    root->addSubview(blurView);

    searchContainerView = std::make_shared<platform::View>();
    searchContainerView->setBackgroundColor(platform::Color::clearColor());
    root->addSubview(searchContainerView);

    auto self = std::static_pointer_cast<QVSearchMainViewController>(sharedController());
    searchBar = std::make_shared<platform::SearchBar>();
    searchBar->setDelegate(std::static_pointer_cast<platform::SearchBarDelegate>(self));
    searchBar->setPlaceholder(QVLocalizedString("Search"));
    searchBar->backgroundView()->setAlpha(0);
    searchBar->searchTextField()->setBackgroundColor(ApplicationColors::qv_black9Color());
    searchContainerView->addSubview(searchBar);

    cancelButton = std::make_shared<platform::Button>();
    cancelButton->addTarget(self, "closeButtonPressed",
                            &QVSearchMainViewController::closeButtonPressed,
                            platform::ControlEvents::TouchUpInside);
    cancelButton->titleLabel()->setFont(platform::Font::systemFontOfSize(18));
    const auto tint = ApplicationColors::qv_darkSkyBlueColor();
    cancelButton->setTitleColor(tint, platform::ControlState::Normal);
    cancelButton->setTitleColor(tint.withAlpha(0.5), platform::ControlState::Highlighted);
    cancelButton->setTitle(QVLocalizedString("Cancel"), platform::ControlState::Normal);
    cancelButton->sizeToFit();
    searchContainerView->addSubview(cancelButton);

    tableView = std::make_shared<platform::TableView>(root->bounds());
    tableView->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView->setBackgroundColor(platform::Color::clearColor());
    tableView->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView);
    // The screen holds the table and the table's refresh handler refers to the screen, so a strong
    // capture here could keep both alive.
    std::weak_ptr<QVSearchMainViewController> weak = self;
    RefreshControls::addPullToRefreshWithActionHandler(*tableView, [weak] {
        if (auto screen = weak.lock(); screen && screen->output)
            screen->output->didTriggerPullToRefreshEvent();
    });

    initialStatePlaceholderLabel = std::make_shared<platform::Label>();
    initialStatePlaceholderLabel->setFont(platform::Font::systemFontOfSize(16));
    initialStatePlaceholderLabel->setTextColor(ApplicationColors::qv_grayishBrownColor());
    initialStatePlaceholderLabel->setAlpha(0.5);
    initialStatePlaceholderLabel->setTextAlignment(platform::TextAlignment::Center);
    // Zero lifts the line limit, which the text needs because it contains a line break.
    initialStatePlaceholderLabel->setNumberOfLines(0);
    initialStatePlaceholderLabel->setText(
        "Search for people, firms,\njobs, syndicates, news, and more...");
    root->addSubview(initialStatePlaceholderLabel);

    // Layout is forced now so that the views already have their frames when the output reacts to
    // the ready event, for instance by showing sections.
    root->setNeedsLayout();
    root->layoutIfNeeded();
    if (output) output->didTriggerViewReadyEvent();
}

void QVSearchMainViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        // The state has to be read before the bar is hidden, or the value restored in
        // viewWillDisappear would always be hidden.
        navigationBarWasHidden = navigation->isNavigationBarHidden();
        navigation->setNavigationBarHidden(true, true);
    }
}

void QVSearchMainViewController::viewWillDisappear(bool animated) {
    QVBaseViewController::viewWillDisappear(animated);
    // Puts back the state saved on appearing, so a bar that was already hidden stays hidden for
    // the next screen.
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(navigationBarWasHidden, animated);
}

void QVSearchMainViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has made the views, and then there is nothing to
    // place.
    if (!tableView) return;
    const platform::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    blurView->setFrame(bounds);
    overlayView->setFrame(blurView->bounds());
    searchContainerView->setFrame({0, 0, width, kSearchContainerHeight});
    const double barY = 27;
    const double barHeight = 30;
    const double buttonWidth = cancelButton->sizeThatFits({0, 0}).width;
    // The button keeps 8 points from the right edge and the search bar takes the rest. With a
    // width of 320 and a 60-point button, buttonX is 252, which is also the bar's width.
    const double buttonX = width - 8 - buttonWidth;
    // Taller than the bar but centred on it: the top is 27 + 15 - 25 = 17, so its middle is at 42,
    // the same as the bar's.
    cancelButton->setFrame({buttonX, barY + barHeight / 2 - 25, buttonWidth, 50});
    searchBar->setFrame({0, barY, buttonX, barHeight});
    // The table fills the space between the search container and the keyboard. With the keyboard
    // up its height shrinks by bottomInset, and the lower limit of zero stops a small view from
    // giving a negative height.
    tableView->setFrame({0, kSearchContainerHeight, width,
                         std::max(0.0, height - kSearchContainerHeight - bottomInset)});
    setPlaceholderViewMargins({kSearchContainerHeight, 0, 0, 0});
    // Margins of 32 on both sides: a 320-point view gives a label 256 wide, and a height of 568
    // gives 288.
    initialStatePlaceholderLabel->setFrame(
        {32, kSearchContainerHeight, std::max(0.0, width - 64), std::max(0.0, height - 280)});
}

void QVSearchMainViewController::viewDidAppearInitially() {
    if (output) output->didTriggerDidAppearEvent();
}

void QVSearchMainViewController::keyboardWillShowWithFrame(const platform::Rect& frame) {
    QVBaseViewController::keyboardWillShowWithFrame(frame);
    // The full keyboard height is taken off the table's bottom at the next layout, which is run at
    // once so that the table changes size within this call.
    bottomInset = frame.size.height;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVSearchMainViewController::keyboardWillHide() {
    QVBaseViewController::keyboardWillHide();
    // Without this reset the table would stay short after the keyboard has gone.
    bottomInset = 0;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void QVSearchMainViewController::didTriggerRetryButton() {
    if (output) output->retryButtonPressed();
}

// Clear, below the empty table: a pull on the table still refreshes.
void QVSearchMainViewController::showPlaceholder() {
    QVBaseViewController::showPlaceholder();
    // The base call comes first because the placeholder is looked up after it; without a
    // placeholder or a table there is nothing to reorder.
    if (!emptyPlaceholderView() || !tableView) return;
    emptyPlaceholderView()->setBackgroundColor(platform::Color::clearColor());
    view()->insertSubviewBelowSubview(emptyPlaceholderView(), tableView);
}

void QVSearchMainViewController::showKeyboard() {
    if (searchBar) searchBar->becomeFirstResponder();
}

void QVSearchMainViewController::hideKeyboard() {
    if (searchBar) searchBar->resignFirstResponder();
}

void QVSearchMainViewController::displaySectionItems(const SectionItems& sectionItems) {
    // Sections that arrive before the table exists are dropped, not kept for later, so the output
    // should wait for the ready event.
    if (!dataDisplayManager || !tableView) return;
    dataDisplayManager->displaySectionItemsInTableView(sectionItems, tableView);
}

void QVSearchMainViewController::setSearchText(const std::string& text) {
    if (searchBar) searchBar->setText(text);
}

void QVSearchMainViewController::triggerPullToRefresh() {
    QVBaseViewController::triggerPullToRefresh();
    // The base is told first, then the table's own refresh control is started if the table is
    // there.
    if (tableView) RefreshControls::triggerPullToRefresh(*tableView);
}

void QVSearchMainViewController::endPullToRefreshAnimation() {
    if (!tableView) return;
    // Does nothing when the table has no refresh control, so it can be called whether or not a
    // refresh is running from the table.
    if (auto control = RefreshControls::pullToRefreshControl(*tableView)) control->endLoading();
}

void QVSearchMainViewController::enablePullToRefresh(bool enabled) {
    if (!tableView) return;
    if (auto control = RefreshControls::pullToRefreshControl(*tableView))
        control->setEnabled(enabled);
}

// The hint and the table take turns: one is hidden whenever the other is shown. Call either method
// only after viewDidLoad has made both views.
void QVSearchMainViewController::showInitialStatePlaceholder() {
    initialStatePlaceholderLabel->setHidden(false);
    tableView->setHidden(true);
}

void QVSearchMainViewController::hideInitialStatePlaceholder() {
    initialStatePlaceholderLabel->setHidden(true);
    tableView->setHidden(false);
}

void QVSearchMainViewController::showCancelButton() {
    // The button lives in the search container, so the search bar comes to the front with it,
    // above anything added over them since.
    view()->bringSubviewToFront(searchContainerView);
}

void QVSearchMainViewController::searchBarTextDidChange(const std::shared_ptr<platform::SearchBar>&,
                                                        const std::string& searchText) {
    // Reports each change as it comes, with no delay or filtering; an emptied field arrives as an
    // empty string.
    if (output) output->didChangeText(searchText);
}

void QVSearchMainViewController::searchBarSearchButtonClicked(
    const std::shared_ptr<platform::SearchBar>&) {
    // The text is read from the screen's own bar at the time of the press, not from the argument.
    if (output) output->didRequestSearchWithText(searchBar->text());
}

void QVSearchMainViewController::closeButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Closing is left to the output; the screen does not dismiss itself here.
    if (output) output->didPressCloseButton();
}
