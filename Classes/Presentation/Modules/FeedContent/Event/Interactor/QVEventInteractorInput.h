/*
 * Declares the requests the presenter makes by the event's id; they return nothing, since the
 * results come back later through QVEventInteractorOutput.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <string>

// The event page's requests besides the base's.
class QVEventInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchEventWithUniqueID(const std::string& uniqueID) = 0;
    virtual void requestEventInviteWithUniqueID(const std::string& uniqueID) = 0;
    virtual void requestEventRSVPWithUniqueID(const std::string& uniqueID) = 0;
    virtual void cancelEventRSVPWithUniqueID(const std::string& uniqueID) = 0;
};
