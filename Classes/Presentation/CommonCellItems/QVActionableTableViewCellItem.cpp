/*
 * Puts swipe buttons on a cell and ties them to the row the cell shows now. Configuring a cell
 * creates its buttons once, then rebinds handlers, loaders and selection each time, because the
 * cell and its buttons are reused by other rows. A tap or a sideways drag ends in triggerAction,
 * which passes the row and the action to the shared target. The rows must be owned by shared
 * pointers, since both the handlers and the scroll delegate are made with shared_from_this.
 */
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemActionTarget.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

namespace {

// The fixed part of a button, set once at creation. A null selectedImage leaves the selected state
// without an image of its own, and loader marks the buttons whose loader is coloured white.
struct ActionableButtonLook {
    int64_t tag;
    const char* title;
    const char* image;
    const char* selectedImage;
    platform::Color background;
    bool loader;
};

std::shared_ptr<QVSwipeButton> actionableButton(const ActionableButtonLook& look) {
    auto button = QVSwipeButton::create();
    button->setTag(look.tag);
    button->setTitle(QVLocalizedString(look.title), platform::ControlState::Normal);
    button->titleLabel()->setFont(platform::Font::systemFontOfSize(
        QVActionableTableViewCellItem::kButtonTitleFontSize, platform::FontWeight::Regular));
    button->setImage(platform::Image::imageNamed(look.image), platform::ControlState::Normal);
    if (look.selectedImage)
        button->setImage(platform::Image::imageNamed(look.selectedImage),
                         platform::ControlState::Selected);
    button->setBackgroundColor(look.background);
    if (look.loader) button->loaderView()->fillColor = platform::Color::whiteColor();
    return button;
}

std::vector<std::shared_ptr<platform::Button>>
actionableButtons(std::initializer_list<ActionableButtonLook> looks) {
    std::vector<std::shared_ptr<platform::Button>> buttons;
    for (const auto& look : looks)
        buttons.push_back(actionableButton(look));
    return buttons;
}

// Handles both states, as a reused button may still be spinning for the row it served before.
void actionableApplyLoader(QVSwipeButton& button, bool enabled) {
    if (enabled)
        button.startLoading();
    else
        button.stopLoading();
}

} // namespace

void QVActionableTableViewCellItem::triggerAction(Action action) {
    // Held for the call: a target may let go of the list, and this row with it.
    if (auto target = actionTarget)
        target->actionableTableViewCellItemDidTriggerAction(*this, action);
}

// The handler owns the row, so a tap still finds it after the list has dropped it. The button
// keeps the row alive until its handler is replaced, which the next configuration does. The target
// is read only when the handler runs, so a target set after configuring is still reached.
std::function<void()> QVActionableTableViewCellItem::trigger(Action action) {
    return [self = shared_from_this(), action] { self->triggerAction(action); };
}

void QVActionableTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    KVBTableViewCellItem::configureCell(cell);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto swipeable = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(cell);
    // Other kinds of cell get the base configuration and the selection style, but no buttons and
    // no drag reports.
    if (!swipeable) return;
    // A reused cell must report its drags to the row it shows now, not to the earlier one.
    swipeable->scrollDelegate =
        std::static_pointer_cast<platform::ScrollViewDelegate>(shared_from_this());
    installRightButtonsForCell(swipeable);
    installLeftButtonsForCell(swipeable);
}

void QVActionableTableViewCellItem::installRightButtonsForCell(
    const std::shared_ptr<QVSwipeableTableViewCell>& cell) {
    // Only a cell without right buttons gets new ones; a reused cell keeps its own, and the loop
    // below gives them this row's state.
    if (cell->rightButtons().empty()) {
        cell->setRightButtons(actionableButtons({
            {kShareTag, "Share", "iconFeedShare", nullptr, ApplicationColors::qv_aquaMarineColor(),
             true},
            {kDiscussTag, "Discuss", "iconFeedChat", nullptr, ApplicationColors::qv_squashColor(),
             false},
            {kBookmarkTag, "Bookmark", "iconFeedBookmark", "iconFeedBookmarkP",
             ApplicationColors::qv_darkSkyBlueColor(), false},
        }));
    }
    // Buttons are recognised by tag rather than by position, so their order can change without
    // touching the loop. A button of another type or with an unknown tag is left as it is.
    for (const auto& base : cell->rightButtons()) {
        auto button = std::dynamic_pointer_cast<QVSwipeButton>(base);
        if (!button) continue;
        switch (button->tag()) {
        case kShareTag:
            actionableApplyLoader(*button, shareLoaderEnabled);
            button->setActionHandler(trigger(Action::Share));
            break;
        case kDiscussTag: {
            // The cell holds the button and the button holds this handler, so a strong pointer to
            // the cell would make a cycle that never frees them.
            std::weak_ptr<QVSwipeableTableViewCell> weakCell = cell;
            button->setActionHandler([chat = trigger(Action::Chat), weakCell] {
                // The target hears of the tap before the buttons slide away. The cell is locked
                // only afterwards, as the call may have released it.
                chat();
                if (auto strong = weakCell.lock()) strong->hideButtonsAnimated(true);
            });
            break;
        }
        case kBookmarkTag: {
            auto object = bookmarkObject();
            // A row without an object, or an object without bookmark info, shows the button
            // unselected. Setting it on every pass also clears what the previous row left.
            button->setSelected(object && object->bookmarkInfo &&
                                object->bookmarkInfo->isBookmarked);
            // Weak because the button stores this very handler and would otherwise own itself.
            std::weak_ptr<QVSwipeButton> weakButton = button;
            button->setActionHandler([bookmark = trigger(Action::Bookmark), weakButton] {
                // Flips the button before the target is told, so the tap shows at once. The next
                // configuration sets it again from the object's isBookmarked.
                if (auto strong = weakButton.lock()) strong->setSelected(!strong->isSelected());
                bookmark();
            });
            break;
        }
        default:
            break;
        }
    }
}

void QVActionableTableViewCellItem::installLeftButtonsForCell(
    const std::shared_ptr<QVSwipeableTableViewCell>& cell) {
    // Works as on the right side: created once per cell, then bound to this row on every
    // configuration.
    if (cell->leftButtons().empty()) {
        cell->setLeftButtons(actionableButtons({
            {kReportTag, "Report", "iconSwipeReport", nullptr,
             ApplicationColors::qv_nitishRedColor(), false},
            {kDownvoteTag, "Downvote", "iconSwipeDownvote", nullptr,
             ApplicationColors::qv_squashColor(), true},
            {kMoreTag, "More", "iconSwipeMore", nullptr,
             platform::Color::blackColor().withAlpha(0.2), false},
        }));
    }
    for (const auto& base : cell->leftButtons()) {
        auto button = std::dynamic_pointer_cast<QVSwipeButton>(base);
        if (!button) continue;
        switch (button->tag()) {
        case kReportTag:
            button->setActionHandler(trigger(Action::Report));
            break;
        case kDownvoteTag:
            // Of the left buttons only Downvote has a loader to bring in line with the row.
            actionableApplyLoader(*button, downvoteLoaderEnabled);
            button->setActionHandler(trigger(Action::Downvote));
            break;
        case kMoreTag:
            button->setActionHandler(trigger(Action::More));
            break;
        default:
            break;
        }
    }
}

// Called as a drag starts on a cell whose scrollDelegate is this row. A direction of 0 is reported
// as SwipeLeft and any other value as SwipeRight.
void QVActionableTableViewCellItem::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    triggerAction(ScrollDirection::horizontalScrollDirection(scrollView) == 0 ? Action::SwipeLeft
                                                                              : Action::SwipeRight);
}
