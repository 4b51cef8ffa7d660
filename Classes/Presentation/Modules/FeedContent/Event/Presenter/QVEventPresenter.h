#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVEvent;
class QVEventSectionItemsFactory;
class QVEventViewInput;
class QVFeedEvent;

// The event page: the card and placeholder from the cache or the reference, the fresh event when
// it comes, and the member's invitation request, RSVP and its cancellation. After an action the
// page shows the state the server then reports. Main thread only.
class QVEventPresenter final : public QVFeedContentBasePresenter,
                               public virtual QVEventModuleInput,
                               public virtual QVEventViewOutput,
                               public virtual QVEventInteractorOutput {
public:
    std::shared_ptr<QVEventSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVFeedEvent> feedEvent;
    std::shared_ptr<QVEvent> event;

    // The id the page's requests name: the reference's, else (a page opened by slug) the fetched
    // event's; empty until one is known.
    std::optional<std::string> eventUniqueID() const;

    // Module.
    void configureModuleWithFeedEvent(const std::shared_ptr<QVFeedEvent>& reference) override;
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    void didTriggerInitialViewWillAppearEvent() override {}
    void didTriggerInvitationEvent() override;
    void didTriggerRSVPEvent() override;
    void didTriggerRSVPCancelEvent() override;
    void retryButtonPressed() override;

    // Interactor.
    void didFetchEvent(const std::shared_ptr<QVEvent>& fetched) override;
    void didFailToFetchEventWithError(const QVError& error) override;
    void didRequestInvitationWithMessage(const std::optional<std::string>& message) override;
    void
    didFailToRequestInvitationWithErrorMessage(const QVError& error,
                                               const std::optional<std::string>& message) override;
    void didRequestRSVPWithMessage(const std::optional<std::string>& message) override;
    void didFailToRequestRSVPWithErrorMessage(const QVError& error,
                                              const std::optional<std::string>& message) override;
    void didCancelRSVPWithMessage(const std::optional<std::string>& message) override;
    void didFailToCancelRSVPWithErrorMessage(const QVError& error,
                                             const std::optional<std::string>& message) override;

private:
    enum class Action { RequestInvitation, RSVP, CancelRSVP };

    std::shared_ptr<QVEventViewInput> eventView() const;
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    void updateWithObject(const std::shared_ptr<QVEvent>& object);
    void sendAction(Action action);
    void didSucceedAction(const std::optional<std::string>& message);
    void didFailAction(Action action, const QVError& error,
                       const std::optional<std::string>& message);
};
