/*
 * Runs the event page, which is opened by a reference or by a slug: a cached event or the
 * reference fills the placeholder, and a fetched event fills the content. feedEvent is the
 * reference the page was given and event the last one taken in; while a reference is set, events
 * with another id are dropped. The member's actions share one path for sending, one for success
 * and one for failure. A success fetches the event again, so the rows follow its new state.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewInput.h"

#include <nlohmann/json.hpp>

namespace {

// The page reads an event reference: a reference of another class is copied into one.
std::shared_ptr<QVFeedEvent> eventReference(const std::shared_ptr<QVBaseObject>& object) {
    if (auto reference = std::dynamic_pointer_cast<QVFeedEvent>(object)) return reference;
    if (auto event = std::dynamic_pointer_cast<QVEvent>(object))
        return QVFeedEvent::createWithEvent(*event);
    // Any other class is copied through its dictionary form. The object must not be null, which
    // configureWithObject has checked.
    auto reference = std::make_shared<QVFeedEvent>();
    reference->fillWithProperties(object->dictionaryRepresentation());
    return reference;
}

} // namespace

std::shared_ptr<QVEventViewInput> QVEventPresenter::eventView() const {
    return std::dynamic_pointer_cast<QVEventViewInput>(view());
}

std::optional<std::string> QVEventPresenter::eventUniqueID() const {
    // The reference's id wins. A page opened by a slug has no reference, so its id is known only
    // once an event has come in.
    if (feedEvent && feedEvent->uniqueID) return feedEvent->uniqueID;
    return event ? event->uniqueID : std::nullopt;
}

void QVEventPresenter::configureModuleWithFeedEvent(const std::shared_ptr<QVFeedEvent>& reference) {
    feedEvent = reference;
}

void QVEventPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    // Dropped first, or eventUniqueID could still answer with the previous event's id on a page
    // opened by a slug.
    event.reset();
    if (object->uniqueID) {
        // The slug has to go when there is an id, because fetchFreshContent would prefer it.
        slug.reset();
        configureModuleWithFeedEvent(eventReference(object));
        return;
    }
    feedEvent.reset();
    if (object->slug) configureModuleWithSlug(*object->slug);
}

void QVEventPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    requiredInteractor().fetchCachedObjectWithClassUniqueID(
        BaseObject::classNameOf<QVEvent>(), feedEvent ? feedEvent->uniqueID : std::nullopt);
}

void QVEventPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    // Without a slug the event is fetched by id; with no id either, nothing is requested.
    auto events = std::dynamic_pointer_cast<QVEventInteractorInput>(interactor);
    if (const auto id = eventUniqueID(); id && events) events->fetchEventWithUniqueID(*id);
}

bool QVEventPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    // True only when both sides exist and their ids differ, as when an answer for event 7 comes
    // after the page moved to event 8. Without a reference no event is foreign, and null is left
    // to the callers to handle.
    return feedEvent && object && object->uniqueID != feedEvent->uniqueID;
}

void QVEventPresenter::updateWithObject(const std::shared_ptr<QVEvent>& object) {
    event = object;
    bookmarkObject = object;
    // Dereferences the event, so callers pass a non-null one. Both bookmark fields are set before
    // the bookmark state is handled.
    bookmarkFeedObject = QVFeedEvent::createWithEvent(*object);
    handleBookmarkState();
}

void QVEventPresenter::didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    auto cached = std::dynamic_pointer_cast<QVEvent>(object);
    if (isForeign(cached)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(cached);
    auto screen = eventView();
    if (cached) {
        updateWithObject(cached);
        if (!screen) return;
        screen->setPlaceholderTitle(cached->name);
        screen->setPlaceholderLocation(cached->location);
        screen->setPlaceholderDate(cached->startDate);
    } else if (feedEvent && screen) {
        // With no cached event the reference's own title and additional info stand in, and the
        // date stays empty.
        screen->setPlaceholderTitle(feedEvent->title);
        screen->setPlaceholderLocation(feedEvent->additionalInfo);
        screen->setPlaceholderDate(std::nullopt);
    }
}

void QVEventPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    auto fetched = std::dynamic_pointer_cast<QVEvent>(object);
    // Null or an object of another class counts as a failed fetch, so the page stops loading and
    // offers a retry.
    if (!fetched) {
        didFailToFetchFreshContentWithError(
            QVError("QVEventErrorDomain", -1, {{"reason", "not an event"}}));
        return;
    }
    if (isForeign(fetched)) return;
    QVFeedContentBasePresenter::didFetchFreshContent(fetched);
    updateWithObject(fetched);
}

void QVEventPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    auto shown = std::dynamic_pointer_cast<QVEvent>(object);
    auto screen = eventView();
    if (!shown || !screen) return;
    screen->setEventTitle(shown->name);
    screen->setEventLocation(shown->location);
    screen->setImageURL(shown->avatarURL);
    screen->setEventDateString(
        shown->startDate
            ? std::optional(QVEventContentPlaceholderView::eventDateString(*shown->startDate))
            : std::nullopt);
    if (sectionItemsFactory)
        screen->displaySectionItems(sectionItemsFactory->sectionItemsForObjects({shown}));
    // Comes last, so that loading ends only after the texts, the picture and the rows have been
    // handed over.
    screen->finishLoading();
}

void QVEventPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = eventView();
    if (!screen) return;
    screen->finishLoading();
    showFreshContentErrorWithRetry(error);
}

void QVEventPresenter::didTriggerViewReadyEvent() {
    if (auto screen = eventView()) screen->setupInitialState();
}

void QVEventPresenter::retryButtonPressed() {
    if (auto screen = eventView()) {
        // The loading state is set before the request, so that even an answer that comes at once
        // ends it and not the other way round.
        screen->setupInitialState();
        screen->startLoading();
    }
    fetchFreshContent();
}

void QVEventPresenter::didTriggerInvitationEvent() {
    sendAction(Action::RequestInvitation);
}

void QVEventPresenter::didTriggerRSVPEvent() {
    sendAction(Action::RSVP);
}

void QVEventPresenter::didTriggerRSVPCancelEvent() {
    sendAction(Action::CancelRSVP);
}

void QVEventPresenter::sendAction(Action action) {
    const auto id = eventUniqueID();
    auto events = std::dynamic_pointer_cast<QVEventInteractorInput>(interactor);
    if (!id || !events) {
        // No request goes out, so no answer would come to stop the button's loader; it is stopped
        // here.
        if (auto screen = eventView()) screen->enableButtonLoader(false);
        return;
    }
    switch (action) {
    case Action::RequestInvitation:
        events->requestEventInviteWithUniqueID(*id);
        break;
    case Action::RSVP:
        events->requestEventRSVPWithUniqueID(*id);
        break;
    case Action::CancelRSVP:
        events->cancelEventRSVPWithUniqueID(*id);
        break;
    }
}

void QVEventPresenter::didSucceedAction(const std::optional<std::string>& message) {
    // A missing message becomes an empty text, and the alert is shown all the same.
    if (auto screen = eventView()) screen->showSuccessAlertWithText(message.value_or(""));
    // The server decides what the member may do next; the page shows that.
    auto events = std::dynamic_pointer_cast<QVEventInteractorInput>(interactor);
    // Goes by id even if the page was opened by a slug; the answer takes the usual way through
    // didFetchEvent.
    if (const auto id = eventUniqueID(); id && events) events->fetchEventWithUniqueID(*id);
}

void QVEventPresenter::didFailAction(Action action, const QVError& error,
                                     const std::optional<std::string>& message) {
    auto screen = eventView();
    if (!screen) return;
    // A text from the server ends the handling with an alert and no retry. A missing or empty one
    // falls through to the connection error.
    if (message && !message->empty()) {
        screen->showErrorAlertWithText(*message);
        return;
    }
    // A cancelled request shows no bar: the loader must not wait for it.
    screen->enableButtonLoader(false);
    // Held weakly, so a retry block kept by the screen does not keep the presenter alive; a retry
    // after the presenter is gone does nothing.
    std::weak_ptr<QVEventPresenter> weak =
        std::static_pointer_cast<QVEventPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak, action] {
        auto self = weak.lock();
        if (!self) return;
        // Turned on before sending, since sendAction turns it off again at once when it has no id.
        if (auto page = self->eventView()) page->enableButtonLoader(true);
        self->sendAction(action);
    });
}

void QVEventPresenter::didFetchEvent(const std::shared_ptr<QVEvent>& fetched) {
    // The fetch by id joins the common path here, so the checks for null and for a foreign event
    // cover it too.
    didFetchFreshContent(fetched);
}

void QVEventPresenter::didFailToFetchEventWithError(const QVError& error) {
    didFailToFetchFreshContentWithError(error);
}

void QVEventPresenter::didRequestInvitationWithMessage(const std::optional<std::string>& message) {
    didSucceedAction(message);
}

void QVEventPresenter::didFailToRequestInvitationWithErrorMessage(
    const QVError& error, const std::optional<std::string>& message) {
    // The action named here is the one a retry sends, so it has to match the method: RSVP in this
    // place would turn a failed invitation request into an RSVP.
    didFailAction(Action::RequestInvitation, error, message);
}

void QVEventPresenter::didRequestRSVPWithMessage(const std::optional<std::string>& message) {
    didSucceedAction(message);
}

void QVEventPresenter::didFailToRequestRSVPWithErrorMessage(
    const QVError& error, const std::optional<std::string>& message) {
    didFailAction(Action::RSVP, error, message);
}

void QVEventPresenter::didCancelRSVPWithMessage(const std::optional<std::string>& message) {
    didSucceedAction(message);
}

void QVEventPresenter::didFailToCancelRSVPWithErrorMessage(
    const QVError& error, const std::optional<std::string>& message) {
    // For example, a failure with an empty message stops the loader and shows the error, and a
    // retry then calls cancelEventRSVPWithUniqueID again.
    didFailAction(Action::CancelRSVP, error, message);
}
