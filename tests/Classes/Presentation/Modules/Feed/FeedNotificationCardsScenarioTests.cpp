/*
 * Runs the feed with its notification strip and closes a card the way a member would, by touching
 * its close button. The helpers find the strip's row in the feed's table and then the cards in
 * that row's collection view. The test waits on those helpers, because cards come and go
 * asynchronously.
 */
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The strip's cards as the signed-in sample member sees them on top of the feed.
class FeedNotificationCards : public contentpagestest::ContentPagesFixture {
protected:
    std::shared_ptr<QVFeedNotificationsTableViewCell> strip() {
        // Lays out the table first so that visibleCells() reflects its current content. The result
        // is null while no strip row is on screen, and the callers check for that.
        feed->tableView->layoutIfNeeded();
        for (const auto& cell : feed->tableView->visibleCells())
            if (auto found = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(cell))
                return found;
        return nullptr;
    }
    // The card on screen with a close button, and the titles of every card on screen.
    std::shared_ptr<QVFeedNotificationsSubmoduleBaseCollectionViewCell> closableCard() {
        auto row = strip();
        if (!row) return nullptr;
        row->collectionView()->layoutIfNeeded();
        for (const auto& cell : row->collectionView()->visibleCells()) {
            auto card =
                std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(cell);
            // A close button that exists but is hidden does not count, since it could not be
            // touched.
            if (card && card->cancelButton() && !card->cancelButton()->isHidden()) return card;
        }
        return nullptr;
    }
    // A multiset, because several cards may carry the same title and the test compares how many
    // are left.
    std::multiset<std::string> cardTitles() {
        std::multiset<std::string> titles;
        auto row = strip();
        if (!row) return titles;
        row->collectionView()->layoutIfNeeded();
        for (const auto& cell : row->collectionView()->visibleCells())
            if (auto card =
                    std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
                        cell))
                titles.insert(card->titleLabel()->text());
        return titles;
    }
};

// The close button of a card runs its cancel action against the server: the card leaves and no
// error comes up.
TEST_F(FeedNotificationCards, TheCloseButtonTakesTheCardAwayWithoutAnError) {
    openFeed();
    std::shared_ptr<QVFeedNotificationsSubmoduleBaseCollectionViewCell> card;
    // Polls until a card turns up; the lambda stores it in the outer variable for the steps below.
    ASSERT_TRUE(waitFor([&] {
        card = closableCard();
        return card != nullptr;
    })) << "no card with a close button on top of the feed";
    // Title and count are taken before the tap, as the cell may be gone or reused afterwards.
    const std::string title = card->titleLabel()->text();
    const auto before = cardTitles().count(title);
    ASSERT_TRUE(touches.tapView(card->cancelButton()));
    // Ends on either outcome, so an alert stops the wait at once and the checks below tell which
    // one it was. With two cards of the same title, one remaining counts as success.
    EXPECT_TRUE(waitFor([&] {
        return !platform::AlertController::presentedAlerts().empty() ||
               cardTitles().count(title) < before;
    }));
    // The message is built only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(platform::AlertController::presentedAlerts().empty())
        << platform::AlertController::presentedAlerts().front()->message().value_or("");
    EXPECT_LT(cardTitles().count(title), before) << "the card stays";
}

} // namespace
