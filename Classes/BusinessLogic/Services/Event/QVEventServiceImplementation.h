/*
 * Joins the event interface to the base class for content fetches. It adds no fields, so calls
 * share nothing through this class itself.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Event/QVEventService.h"

/* The completion types must match those of the base templates, since the methods only forward
   them. */
class QVEventServiceImplementation final : public QVContentFetchBaseService, public QVEventService {
public:
    void
    fetchEventWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::shared_ptr<QVEvent>> completion) override;
    void requestInvitationWithUniqueIDCompletion(
        const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) override;
    void rsvpWithUniqueIDCompletion(const std::string& uniqueID,
                                    QVCompletion<std::optional<std::string>> completion) override;
    void
    cancelRSVPWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::optional<std::string>> completion) override;
};
