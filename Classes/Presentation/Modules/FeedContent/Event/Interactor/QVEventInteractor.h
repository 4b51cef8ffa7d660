#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractorInput.h"

#include <memory>

class QVEventService;

// The event page's interactor: the event by id and the member's three actions on it.
class QVEventInteractor final : public QVFeedContentBaseInteractor,
                                public virtual QVEventInteractorInput {
public:
    std::shared_ptr<QVEventService> eventService;

    void fetchEventWithUniqueID(const std::string& uniqueID) override;
    void requestEventInviteWithUniqueID(const std::string& uniqueID) override;
    void requestEventRSVPWithUniqueID(const std::string& uniqueID) override;
    void cancelEventRSVPWithUniqueID(const std::string& uniqueID) override;
};
