/*
 * Builds the group settings screen, shows what its output sends it and reports taps back. Loading
 * the view only announces readiness; the subviews appear when setupInitialState is called, and
 * rows arrive through the two display methods. Both end in afterRowsChanged, which renews the
 * scroll delegate and moves the leave button to suit the new rows. The button lives inside the
 * table's scrolling content, so its position is worked out again on layout, on scrolling and after
 * row changes.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewOutput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

#include <algorithm>

// Typed shared pointer to this controller, from which targets, delegates and weak captures are
// made. The cast is unchecked, which holds because the object is this very class.
std::shared_ptr<QVChatSettingsViewController> QVChatSettingsViewController::self() {
    return std::static_pointer_cast<QVChatSettingsViewController>(sharedController());
}

void QVChatSettingsViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    if (output) output->didTriggerViewReadyEvent();
}

// A chat opened over this screen and closed again leaves the table as it was: still editing, the
// button stays Done.
void QVChatSettingsViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // Before setupInitialState there is no table, and the Edit branch is taken.
    if (tableView_ && tableView_->isEditing())
        showDoneButton();
    else
        showEditButton();
}

// Creates all subviews without sizes; viewDidLayoutSubviews gives them frames. It has to run
// before the loading and edit mode calls, which use these views without checking for null.
void QVChatSettingsViewController::setupInitialState() {
    setTitle(QVLocalizedString("Group settings"));
    tableView_ = std::make_shared<platform::TableView>(platform::Rect::zero(),
                                                       platform::TableViewStyle::Plain);
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    // A plain table is white, the ground the members' round avatars are masked for.
    tableView_->setBackgroundColor(platform::Color::whiteColor());
    view()->addSubview(tableView_);

    // Added after the table, so it covers it. While hidden it also ignores touches, which then
    // reach the rows.
    loadingOverlayView_ = std::make_shared<platform::View>();
    loadingOverlayView_->setBackgroundColor(platform::Color::whiteColor());
    loadingOverlayView_->setAlpha(0);
    loadingOverlayView_->setUserInteractionEnabled(false);
    view()->addSubview(loadingOverlayView_);
    loaderView_ = std::make_shared<KVBLoaderView>();
    loadingOverlayView_->addSubview(loaderView_);

    leaveChatButtonContainer_ = std::make_shared<platform::View>();
    // A subview of the table, so it scrolls with the rows and its frame is in content coordinates.
    tableView_->addSubview(leaveChatButtonContainer_);
    leaveChatButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    leaveChatButton_->setTintColor(ApplicationColors::qv_nitishRedColor());
    leaveChatButton_->setTitle(platform::uppercaseString(QVLocalizedString("Leave group")),
                               platform::ControlState::Normal);
    leaveChatButton_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    leaveChatButton_->addTarget(self(), "leaveButtonPressed",
                                &QVChatSettingsViewController::leaveButtonPressed,
                                platform::ControlEvents::TouchUpInside);
    leaveChatButtonContainer_->addSubview(leaveChatButton_);
}

void QVChatSettingsViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    // Layout may come before setupInitialState. The table stands in for the other views, as all
    // are created in that one method.
    if (!tableView_) return;
    const platform::Rect bounds = view()->bounds();
    tableView_->setFrame(bounds);
    loadingOverlayView_->setFrame(bounds);
    // Only the bottom inset changes; the others keep their values. The extra space lets the user
    // scroll the leave area into view below the last row.
    platform::EdgeInsets inset = tableView_->contentInset();
    inset.bottom = kLeaveAreaHeight;
    tableView_->setContentInset(inset);
    loaderView_->setFrame({(bounds.size.width - kLoaderSide) / 2,
                           (bounds.size.height - kLoaderSide) / 2, kLoaderSide, kLoaderSide});
    // Comes last because it reads the table's frame and bottom inset set above.
    updateLeaveButtonPositionForContentHeight(tableView_->contentSize().height);
}

// Puts the leave area at the bottom of the visible part or below the content, whichever is lower.
// In a table 600 high with inset 120 and offset 0, visibleBottom is 480: content of 300 puts the
// area at 480, content of 900 puts it at 900, off screen. Scrolled to the end, at offset 420,
// visibleBottom is 600 - (120 - 420) = 900 and the two agree.
void QVChatSettingsViewController::updateLeaveButtonPositionForContentHeight(double contentHeight) {
    const double visibleBottom = Frame::height(*tableView_) - (tableView_->contentInset().bottom -
                                                               tableView_->contentOffset().y);
    leaveChatButtonContainer_->setFrame(
        {0, std::max(contentHeight, visibleBottom), Frame::width(*tableView_), kLeaveAreaHeight});
    // Inside the area the button starts at 120 - 24 - 48 = 48 and ends at 96, leaving the gap of
    // 24 below it.
    leaveChatButton_->setFrame({0, kLeaveAreaHeight - kLeaveButtonBottomGap - kLeaveButtonHeight,
                                Frame::width(*leaveChatButtonContainer_), kLeaveButtonHeight});
    view()->layoutIfNeeded();
}

// Takes the lowest edge among the visible cells as the content height. With no cells it stays 0,
// and the button rests at the bottom of the visible area.
void QVChatSettingsViewController::updateLeaveButtonPositionAccordingToCells() {
    double lastRowBottom = 0;
    for (const auto& cell : tableView_->visibleCells())
        lastRowBottom = std::max(lastRowBottom, cell->frame().maxY());
    // Finishes pending layout first, so that only the button's move falls into the animation.
    view()->layoutIfNeeded();
    std::weak_ptr<QVChatSettingsViewController> weak = self();
    platform::View::animate(kLeaveMoveDuration, [weak, lastRowBottom] {
        if (auto screen = weak.lock())
            screen->updateLeaveButtonPositionForContentHeight(lastRowBottom);
    });
}

// Needs the table to exist. The delegate is set here because the table manager may have been
// created by the display call just before.
void QVChatSettingsViewController::afterRowsChanged() {
    if (dataDisplayManager) dataDisplayManager->setScrollDelegate(self());
    tableView_->setNeedsLayout();
    // Lays the table out now, so visibleCells below gives the new rows and not the old ones.
    tableView_->layoutIfNeeded();
    updateLeaveButtonPositionAccordingToCells();
}

void QVChatSettingsViewController::displayChatMembersFromChatCurrentUserIDCanEdit(
    const Members& members, const std::shared_ptr<QVChat>& chat, const std::string& currentUserID,
    bool canEdit) {
    // Rows sent before setupInitialState are dropped; there is no table to hold them.
    if (!tableView_) return;
    if (dataDisplayManager)
        dataDisplayManager->displayObjectsForChatInTableViewCurrentUserIDCanEdit(
            members, chat, tableView_, currentUserID, canEdit);
    afterRowsChanged();
}

void QVChatSettingsViewController::displayChatMembersFromChatCurrentUserIDEditedMode(
    const Members& members, const std::shared_ptr<QVChat>& chat, const std::string& currentUserID,
    bool editedMode) {
    if (!tableView_) return;
    if (dataDisplayManager) {
        // Only the rows change here. The table's own editing state and the bar button have
        // separate calls.
        if (editedMode)
            dataDisplayManager->hideAllButRemovableChatMembersFromMembersInChatCurrentUserID(
                members, chat, currentUserID);
        else
            dataDisplayManager->showAllChatMembersFromChatCurrentUserID(members, chat,
                                                                        currentUserID);
    }
    // Invisible in edit mode, so it cannot be tapped either.
    const double alpha = editedMode ? 0 : 1;
    // Held weakly, so a running animation does not keep the button alive after the screen is gone.
    std::weak_ptr<platform::Button> button = leaveChatButton_;
    platform::View::animate(kLeaveAlphaDuration, [button, alpha] {
        if (auto shown = button.lock()) shown->setAlpha(alpha);
    });
    afterRowsChanged();
}

void QVChatSettingsViewController::showLoading() {
    // Started before the fade, so the loader is already moving as it appears.
    loaderView_->startAnimating();
    // Edit or Done is blocked while loading; hideLoading enables it again.
    if (auto right = navigationItem()->rightBarButtonItem()) right->setEnabled(false);
    std::weak_ptr<platform::View> overlay = loadingOverlayView_;
    platform::View::animate(kOverlayDuration, [overlay] {
        if (auto shown = overlay.lock()) {
            // From here the overlay takes the touches meant for the rows beneath.
            shown->setUserInteractionEnabled(true);
            shown->setAlpha(kOverlayAlpha);
        }
    });
}

void QVChatSettingsViewController::hideLoading() {
    if (auto right = navigationItem()->rightBarButtonItem()) right->setEnabled(true);
    std::weak_ptr<platform::View> overlay = loadingOverlayView_;
    std::weak_ptr<KVBLoaderView> loader = loaderView_;
    // The overlay lets touches through as soon as the fade begins, while the loader keeps moving
    // until the completion block, when it can no longer be seen.
    platform::View::animate(
        kOverlayDuration,
        [overlay] {
            if (auto shown = overlay.lock()) {
                shown->setUserInteractionEnabled(false);
                shown->setAlpha(0);
            }
        },
        [loader](bool) {
            if (auto shown = loader.lock()) shown->stopAnimating();
        });
}

void QVChatSettingsViewController::showEditButton() {
    // The output decides whether editing is offered. Without an output, or on refusal, any button
    // already there is removed, including Done.
    if (!output || !output->canShowEditButton()) {
        navigationItem()->setRightBarButtonItem(nullptr);
        return;
    }
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithTitle(
        QVLocalizedString("Edit"), platform::BarButtonItemStyle::Plain, nullptr,
        platform::BarButtonItem::actionOf(self(),
                                          &QVChatSettingsViewController::editButtonPressed)));
}

void QVChatSettingsViewController::showDoneButton() {
    navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithTitle(
        QVLocalizedString("Done"), platform::BarButtonItemStyle::Done, nullptr,
        platform::BarButtonItem::actionOf(self(),
                                          &QVChatSettingsViewController::doneButtonPressed)));
}

void QVChatSettingsViewController::enableEditMode() {
    // Entering edit mode is animated, while disableEditMode leaves it at once.
    tableView_->setEditingAnimated(true, true);
}

void QVChatSettingsViewController::disableEditMode() {
    tableView_->setEditingAnimated(false, false);
}

// Moves the leave area on each scroll step; with short content this is what keeps it still on
// screen while the table moves beneath it.
void QVChatSettingsViewController::scrollViewDidScroll(platform::ScrollView& scrollView) {
    if (leaveChatButtonContainer_)
        updateLeaveButtonPositionForContentHeight(scrollView.contentSize().height);
}

// Changes nothing on screen by itself, and neither does Done; mode, button and rows change only
// when the view input methods are called.
void QVChatSettingsViewController::editButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerEditButton();
}

void QVChatSettingsViewController::doneButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerDoneButton();
}

void QVChatSettingsViewController::leaveButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (output) output->didTriggerLeaveChatEvent();
}
