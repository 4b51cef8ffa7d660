/*
 * Plays a member's use of the event page against a sample server. A test opens the feed, looks for
 * an event that offers a given action, taps the page's action row, and compares the alert and the
 * button with what the server answered. The usual order is openEventWithAction, tapRequestRow,
 * waitForAlert, waitForButton; taking the alert's text also closes it, so the page is free for the
 * next tap. One test replaces the event service with one that cancels actions, and another reaches
 * the page through a slug instead of a feed row.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Event/QVEventService.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/TableView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

namespace {

using EventPageScenario = contentpagestest::ContentPagesFixture;

// Gives null for a null page as well as for another kind of page, so it can be called repeatedly
// while a page is still opening.
std::shared_ptr<QVEventViewController>
eventPageOf(const std::shared_ptr<platform::ViewController>& page) {
    return std::dynamic_pointer_cast<QVEventViewController>(page);
}

// Accepts a null page, which lets the waiting conditions chain it straight after eventPageOf.
std::shared_ptr<QVEventPresenter>
eventPresenterOf(const std::shared_ptr<QVEventViewController>& page) {
    return page ? std::dynamic_pointer_cast<QVEventPresenter>(page->output) : nullptr;
}

// Looks at visible cells only and treats a hidden table as having no row. Null can therefore mean
// that the page is not ready yet or that the event offers no action.
std::shared_ptr<QVEventRequestTableViewCell>
requestCell(const std::shared_ptr<QVEventViewController>& page) {
    if (!page || page->tableView()->isHidden()) return nullptr;
    for (const auto& cell : page->tableView()->visibleCells())
        if (auto row = std::dynamic_pointer_cast<QVEventRequestTableViewCell>(cell)) return row;
    return nullptr;
}

// The text of the one alert on screen, once there is one; the alert is closed with its button.
std::optional<std::string> takeEventPageAlertMessage() {
    const auto alerts = platform::AlertController::presentedAlerts();
    // An alert still on its way in counts as absent, so a polling caller tries again until it can
    // be tapped.
    if (alerts.empty() || alerts.front()->isBeingPresented()) return std::nullopt;
    auto alert = alerts.front();
    // The text is copied before the tap below closes the alert.
    const auto message = alert->message().value_or("");
    alert->tapActionWithTitle(alert->actions().front()->title().value_or(""));
    return message;
}

// Fails the member's event actions as a cancelled request does, without a message.
class CancellingEventService final : public QVEventService {
public:
    explicit CancellingEventService(std::shared_ptr<QVEventService> real)
        : real_(std::move(real)) {}

    void
    fetchEventWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::shared_ptr<QVEvent>> completion) override {
        // Fetching still goes to the real service, so a page can load its event while only the
        // actions are cancelled.
        real_->fetchEventWithUniqueIDCompletion(uniqueID, std::move(completion));
    }
    void requestInvitationWithUniqueIDCompletion(
        const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) override {
        cancel(uniqueID, std::move(completion));
    }
    void rsvpWithUniqueIDCompletion(const std::string& uniqueID,
                                    QVCompletion<std::optional<std::string>> completion) override {
        cancel(uniqueID, std::move(completion));
    }
    void
    cancelRSVPWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::optional<std::string>> completion) override {
        cancel(uniqueID, std::move(completion));
    }

    std::vector<std::string> sent;

private:
    // Notes the id first and then completes before returning, without any request being made. In
    // NSURLErrorDomain, -999 is the code for a cancelled request.
    void cancel(const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) {
        sent.push_back(uniqueID);
        completion(std::nullopt, QVError("NSURLErrorDomain", -999, {}));
    }

    std::shared_ptr<QVEventService> real_;
};

class EventPage : public EventPageScenario {
protected:
    // Opens the feed's events one after another until one offers the action.
    std::shared_ptr<QVEventViewController> openEventWithAction(int32_t actionType) {
        openFeed();
        waitForFeedRowsOf("event_");
        // The ids are read once, before the first page opens, although every round leaves the feed
        // and comes back to it.
        for (const auto& id : feedObjectIDs()) {
            if (!id.starts_with("event_")) continue;
            if (!tapFeedRow(id)) continue;
            std::shared_ptr<QVEventViewController> page;
            // Comparing the id keeps an event opened in an earlier round from being taken for this
            // one. An event of action type 0 has no request row, so for it the wait fails and the
            // search moves on to the next event.
            const bool shown = waitFor([&] {
                page = eventPageOf(currentPage());
                auto presenter = eventPresenterOf(page);
                return presenter && presenter->event && presenter->event->uniqueID == id &&
                       requestCell(page) && page->loadingOverlayView()->isHidden();
            });
            if (shown && eventPresenterOf(page)->event->actionType == actionType) return page;
            // Returns to the feed both when the page never became ready and when it offers another
            // action; otherwise the next feed row could not be tapped.
            back();
        }
        // Null means that no event offered the action, so callers assert on the page before using
        // it.
        return nullptr;
    }

    // The queue is drained before the cell is looked up, so that pending table updates do not
    // replace the cell between lookup and tap. True means the tap was delivered, not that it
    // started an action.
    bool tapRequestRow(const std::shared_ptr<QVEventViewController>& page) {
        presentationtest::drainMainQueue();
        auto cell = requestCell(page);
        return cell && touches.tapView(cell);
    }

    bool waitForButton(const std::shared_ptr<QVEventViewController>& page, const std::string& text,
                       bool enabled) {
        // The loader has to be off as well, because the title and the enabled state alone could
        // already match while a request is still running.
        return waitFor([&] {
            auto cell = requestCell(page);
            return cell && cell->text() == text && cell->enabled() == enabled &&
                   !cell->requestButton()->isLoading();
        });
    }

    std::string waitForAlert() {
        std::optional<std::string> message;
        // The result of the wait is dropped on purpose: a timeout leaves the message empty, and
        // the text "(no alert)" then shows up in the caller's failed comparison.
        waitFor([&] { return (message = takeEventPageAlertMessage()).has_value(); });
        return message.value_or("(no alert)");
    }
};

TEST_F(EventPage, AnInvitationRequestShowsTheServersMessageAndLeavesThePendingButton) {
    // The sample member's invitation to the feed's closed-door event is pending: undo it.
    auto member = sampleServer->context().members.findByEmail(
        qvtest::firstSignInSheetMember(folder / "server").first);
    ASSERT_TRUE(member);
    // Written straight into the server's store, and before the feed is opened, so that the page
    // fetches the event with the invitation still to be requested.
    sampleServer->context().responses.setState(member->profileID, "event_0003", "REQUEST_INVITE");
    auto page = openEventWithAction(QVEventActionTypeRequestInvite);
    ASSERT_TRUE(page) << "no invitation-only event in the feed";
    ASSERT_TRUE(waitForButton(page, "REQUEST INVITATION", true));
    ASSERT_TRUE(tapRequestRow(page));
    EXPECT_EQ(waitForAlert(), "Your request was sent. The organisers will let you know.");
    EXPECT_TRUE(waitForButton(page, "INVITATION PENDING", false));

    // A tap on the pending row sends nothing and leaves no loader.
    const auto before = eventPresenterOf(page)->event;
    // The tap itself is delivered, hence the assertion, even though the row is disabled.
    ASSERT_TRUE(tapRequestRow(page));
    presentationtest::drainMainQueue();
    EXPECT_FALSE(requestCell(page)->requestButton()->isLoading());
    EXPECT_TRUE(platform::AlertController::presentedAlerts().empty());
    // Compares pointers and not contents, so it also shows that the page did not replace its event
    // with a newly fetched one.
    EXPECT_EQ(eventPresenterOf(page)->event, before);
}

// Cancelling used to leave "INVITATION PENDING", disabled, while the server offered RSVP again.
TEST_F(EventPage, AnRSVPAndItsCancellationRoundTripAgainstTheServer) {
    auto page = openEventWithAction(QVEventActionTypeRSVP);
    ASSERT_TRUE(page) << "no open event in the feed";
    ASSERT_TRUE(tapRequestRow(page));
    EXPECT_EQ(waitForAlert(), "See you there!");
    ASSERT_TRUE(waitForButton(page, "CANCEL RSVP", true));
    ASSERT_TRUE(tapRequestRow(page));
    EXPECT_EQ(waitForAlert(), "Your RSVP is cancelled.");
    // The page is back at its first state without having been reopened, so its event follows the
    // server's answers in both directions.
    EXPECT_TRUE(waitForButton(page, "RSVP", true));
}

TEST_F(EventPage, ARefusedActionShowsTheServersMessageInAnAlertAndStopsTheLoader) {
    auto page = openEventWithAction(QVEventActionTypeRSVP);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapRequestRow(page));
    ASSERT_EQ(waitForAlert(), "See you there!");
    ASSERT_TRUE(waitForButton(page, "CANCEL RSVP", true));
    // Cancelled elsewhere meanwhile: the page still offers to cancel.
    bool cancelled = false;
    // Goes through the service directly and not through the page, so the page's presenter learns
    // nothing of it and keeps its button.
    services->eventService()->cancelRSVPWithUniqueIDCompletion(
        *eventPresenterOf(page)->eventUniqueID(),
        [&](std::optional<std::string>, std::optional<QVError> error) { cancelled = !error; });
    // The cancellation has to be finished before the tap; otherwise the page's own request could
    // arrive first and succeed.
    ASSERT_TRUE(waitFor([&] { return cancelled; }));
    ASSERT_TRUE(tapRequestRow(page));
    EXPECT_EQ(waitForAlert(), "You have not said you will attend this event.");
    // A refusal leaves the event as it was, so the same button returns with its loader off.
    EXPECT_TRUE(waitForButton(page, "CANCEL RSVP", true));
    // The refusal appears only in the alert and not in a snack bar as well.
    EXPECT_FALSE(KVBSnacks::sharedInstance()->snacksWindow());
}

// A cancelled request shows no bar and runs no retry: the loader used to stay on and every later
// tap was ignored.
TEST_F(EventPage, ACancelledActionStopsTheLoaderSoTheMemberCanTapAgain) {
    auto page = openEventWithAction(QVEventActionTypeRSVP);
    ASSERT_TRUE(page);
    // The presenter's interactor is cast to its concrete class to reach the service field that is
    // swapped below.
    auto interactor =
        std::dynamic_pointer_cast<QVEventInteractor>(eventPresenterOf(page)->interactor);
    ASSERT_TRUE(interactor);
    // Wraps the service in use, and only after the page has loaded, so just the actions that
    // follow are affected.
    auto cancelling = std::make_shared<CancellingEventService>(interactor->eventService);
    interactor->eventService = cancelling;
    // The second round is the real check: a loader left on by the first tap would swallow it, and
    // only one id would have been sent.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(tapRequestRow(page));
        EXPECT_TRUE(waitForButton(page, "RSVP", true)) << "tap " << tap;
    }
    EXPECT_EQ(cancelling->sent.size(), 2u);
    EXPECT_TRUE(platform::AlertController::presentedAlerts().empty());
}

// A page opened by a link's slug has no reference: its actions used to carry no id, which the
// request refused.
TEST_F(EventPage, APageOpenedBySlugActsOnTheEventItFetched) {
    auto first = openEventWithAction(QVEventActionTypeRSVP);
    ASSERT_TRUE(first);
    const auto linked = eventPresenterOf(first)->event;
    ASSERT_TRUE(linked && linked->slug);
    // Remembered because the slug opens its page in a new pager. Without the comparison below, the
    // page already on screen would satisfy the wait at once.
    const auto firstPager = pager();
    // What a link to the event inside a page does.
    std::dynamic_pointer_cast<QVFeedContentRouterInput>(eventPresenterOf(first)->router)
        ->showEventContentWithSlug(*linked->slug);
    std::shared_ptr<QVEventViewController> page;
    ASSERT_TRUE(waitFor([&] {
        page = pager() != firstPager ? eventPageOf(currentPage()) : nullptr;
        auto shown = eventPresenterOf(page);
        return shown && shown->event && requestCell(page) && page->loadingOverlayView()->isHidden();
    })) << "the slug did not open its event";
    auto shown = eventPresenterOf(page);
    // With no feed reference to draw on, the id used for actions has to come from the fetched
    // event, which the next check compares with the event that was linked.
    EXPECT_FALSE(shown->feedEvent);
    EXPECT_EQ(shown->eventUniqueID(), linked->uniqueID);
    ASSERT_TRUE(tapRequestRow(page));
    EXPECT_EQ(waitForAlert(), "See you there!");
    EXPECT_TRUE(waitForButton(page, "CANCEL RSVP", true));
}

} // namespace
