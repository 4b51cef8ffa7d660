/*
 * Checks how a notification becomes a card in the feed's strip: which actions turn into buttons,
 * where the parts are laid out, and what a tap hands back. A test builds a notification from
 * helper actions, and ConfiguredCard runs it through the item, which fills the card. The tests
 * then read the card's views directly. Reuse and the pending state are covered by configuring the
 * same card a second time.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Card = QVFeedNotificationsSubmoduleBaseCollectionViewCell;
using CardItem = QVFeedNotificationsSubmoduleBaseCollectionViewCellItem;

// The type is a plain integer, so a test can also pass a number that is not among the named types,
// such as 9.
std::shared_ptr<QVNotificationAction> notificationCardAction(int32_t type, std::string title) {
    auto action = std::make_shared<QVNotificationAction>();
    action->actionType = type;
    action->title = std::move(title);
    return action;
}

std::shared_ptr<QVNotification>
notificationCardNotification(std::vector<std::shared_ptr<QVNotificationAction>> actions,
                             bool pending = false) {
    // Every notification has the same id, title and summary, so the cards differ only in their
    // actions and the pending flag.
    auto notification = std::make_shared<QVNotification>();
    notification->uniqueID = "n1";
    notification->content = std::make_shared<QVNotificationContent>();
    notification->content->title = "Invitation";
    notification->content->summary = "Join the dinner";
    notification->actions = std::move(actions);
    notification->isOperationPending = pending;
    return notification;
}

// A card of 288 x 194 points configured by its item, as the strip row shows it.
struct ConfiguredCard {
    explicit ConfiguredCard(const std::shared_ptr<QVNotification>& notification)
        : card(std::make_shared<Card>()), item(std::make_shared<CardItem>()) {
        // The item needs its notification before it configures the card. The frame is set ahead of
        // the layout, and layoutIfNeeded() comes last so that tests can read final frames at once.
        item->object = notification;
        card->setFrame({0, 0, 288, 194});
        item->configureCellAtIndexPath(card, {0, 0});
        card->layoutIfNeeded();
    }
    std::shared_ptr<Card> card;
    std::shared_ptr<CardItem> item;
};

std::vector<std::string> notificationCardTitles(const Card& card) {
    std::vector<std::string> titles;
    for (const auto& button : card.buttons())
        titles.push_back(button->titleForState(platform::ControlState::Normal).value_or(""));
    return titles;
}

} // namespace

// A tag is the action's index in the notification's full list, not the button's place in the row.
// With a tap action at 0 and a primary one at 1, the only button carries tag 1. Tap actions and
// unknown types get no button but still count for the index.
TEST(FeedNotificationCard, ButtonsFollowTheActionsAndKeepTheirActionsIndex) {
    using A = QVNotificationActionType;
    struct Case {
        std::vector<int32_t> types;
        std::vector<std::string> titles;
        std::vector<int64_t> tags;
        // No value means the card must have no close button. With cancel actions at 0 and 2 the
        // expected tag is 2, so the last one wins.
        std::optional<int64_t> cancelTag;
    } cases[] = {
        {{A::QVNotificationActionTypePrimaryButton, A::QVNotificationActionTypeSecondaryButton},
         {"ACCEPT", "LATER"},
         {0, 1},
         std::nullopt},
        {{A::QVNotificationActionTypeTap, A::QVNotificationActionTypePrimaryButton},
         {"ACCEPT"},
         {1},
         std::nullopt},
        {{A::QVNotificationActionTypeCancel, A::QVNotificationActionTypePrimaryButton,
          A::QVNotificationActionTypeCancel},
         {"ACCEPT"},
         {1},
         2},
        {{A::QVNotificationActionTypeTap, 9}, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<QVNotificationAction>> actions;
        // Titles go in as lower case and are expected in upper case, so "later" must appear as
        // "LATER".
        for (const int32_t type : c.types)
            actions.push_back(notificationCardAction(
                type, type == A::QVNotificationActionTypeSecondaryButton ? "later" : "accept"));
        ConfiguredCard configured(notificationCardNotification(actions));
        const Card& card = *configured.card;
        EXPECT_EQ(notificationCardTitles(card), c.titles);
        std::vector<int64_t> tags;
        for (const auto& button : card.buttons())
            tags.push_back(button->tag());
        EXPECT_EQ(tags, c.tags);
        // An assertion rather than an expectation, because the lines below dereference the close
        // button.
        ASSERT_EQ(card.cancelButton() != nullptr, c.cancelTag.has_value());
        if (c.cancelTag) {
            EXPECT_EQ(card.cancelButton()->tag(), *c.cancelTag);
            // 242 + 46 = 288, so the close button sits flush in the card's top right corner.
            EXPECT_EQ(card.cancelButton()->frame(), (platform::Rect{242, 0, 46, 46}));
        }
        EXPECT_EQ(card.title(), "Invitation\nJoin the dinner");
    }
}

TEST(FeedNotificationCard, HeaderAndButtonRowShareTheCard) {
    ConfiguredCard withButtons(notificationCardNotification(
        {notificationCardAction(QVNotificationActionTypePrimaryButton, "accept"),
         notificationCardAction(QVNotificationActionTypeSecondaryButton, "not now")}));
    const Card& card = *withButtons.card;
    // The header takes 145 points, a one-point gap follows, and the button row takes 48, which
    // fills the height: 145 + 1 + 48 = 194.
    EXPECT_EQ(card.headerView()->frame(), (platform::Rect{0, 0, 288, 145}));
    EXPECT_EQ(card.buttonContainerView()->frame(), (platform::Rect{0, 146, 288, 48}));
    ASSERT_EQ(card.buttons().size(), 2u);
    const auto first = card.buttons()[0]->frame();
    const auto second = card.buttons()[1]->frame();
    EXPECT_NEAR(first.size.width + second.size.width, 288, 1e-3);
    EXPECT_DOUBLE_EQ(second.origin.x, first.size.width + 1);
    // The second title, "not now", is longer than "accept", and its button is expected to be the
    // wider one.
    EXPECT_GT(second.size.width, first.size.width);

    ConfiguredCard withoutButtons(
        notificationCardNotification({notificationCardAction(QVNotificationActionTypeTap, "")}));
    // With no button to show, the header grows to the full 194 points while the button row's
    // container keeps its frame.
    EXPECT_EQ(withoutButtons.card->headerView()->frame(), (platform::Rect{0, 0, 288, 194}));
    EXPECT_EQ(withoutButtons.card->buttonContainerView()->frame(),
              (platform::Rect{0, 146, 288, 48}));
}

TEST(FeedNotificationCard, AReusedCardKeepsNoCloseButtonOfAnEarlierConfiguration) {
    ConfiguredCard configured(
        notificationCardNotification({notificationCardAction(QVNotificationActionTypeCancel, ""),
                                      notificationCardAction(QVNotificationActionTypeCancel, "")}));
    auto closeButtons = [&] {
        size_t count = 0;
        // Counts only QVButtons directly under the content view, each successful cast adding one.
        // Action buttons are not among them: the count is 0 after the card gets a primary action.
        for (const auto& view : configured.card->contentView()->subviews())
            count += std::dynamic_pointer_cast<QVButton>(view) != nullptr;
        return count;
    };
    // Two cancel actions must still leave a single close button in the view tree.
    EXPECT_EQ(closeButtons(), 1u);
    // Follows the order of real reuse: new notification on the item, prepareForReuse(), then
    // configuring. A close button that was only forgotten and not removed would still be counted.
    configured.item->object = notificationCardNotification(
        {notificationCardAction(QVNotificationActionTypePrimaryButton, "accept")});
    configured.card->prepareForReuse();
    configured.item->configureCellAtIndexPath(configured.card, {0, 0});
    EXPECT_EQ(closeButtons(), 0u);
    EXPECT_EQ(configured.card->cancelButton(), nullptr);
}

TEST(FeedNotificationCard, APendingNotificationShowsTheTurningLoader) {
    ConfiguredCard pending(notificationCardNotification({}, true));
    EXPECT_FALSE(pending.card->loadingOverlayView()->isHidden());
    EXPECT_DOUBLE_EQ(pending.card->loadingOverlayView()->alpha(), 0.75);
    EXPECT_TRUE(pending.card->loaderView()->isAnimating());
    // The centre of a 288 by 194 card: 288 / 2 = 144 and 194 / 2 = 97.
    EXPECT_EQ(pending.card->loaderView()->center(), (platform::Point{144, 97}));
    // The same notification is configured again without prepareForReuse(), so configuring alone
    // has to hide the overlay and stop the loader.
    pending.item->object->isOperationPending = false;
    pending.item->configureCellAtIndexPath(pending.card, {0, 0});
    EXPECT_TRUE(pending.card->loadingOverlayView()->isHidden());
    EXPECT_FALSE(pending.card->loaderView()->isAnimating());
}

TEST(FeedNotificationCard, AButtonTapHandsOverTheActionAtItsTag) {
    // This action stands at index 1 but has the card's only button. Looking it up by button
    // position would give index 0, the tap action.
    auto later = notificationCardAction(QVNotificationActionTypeSecondaryButton, "later");
    ConfiguredCard configured(notificationCardNotification(
        {notificationCardAction(QVNotificationActionTypeTap, ""), later}));
    std::vector<std::shared_ptr<QVNotificationAction>> chosen;
    // Set after the card was configured, so the tap has to find the block at tap time; a copy
    // taken during configuration would be empty.
    configured.item->itemDidSelectActionBlock = [&](const auto& action) {
        chosen.push_back(action);
    };
    ASSERT_EQ(configured.card->buttons().size(), 1u);
    configured.card->buttons()[0]->sendActionsForControlEvents(
        platform::ControlEvents::TouchUpInside);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], later);
}
