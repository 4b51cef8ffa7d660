#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractorInput.h"

#include <memory>

class QVSyndicateService;

// The syndicate page's interactor: the syndicate by its id and the member's access request.
class QVSyndicateContentInteractor final : public QVFeedContentBaseInteractor,
                                           public virtual QVSyndicateContentInteractorInput {
public:
    std::shared_ptr<QVSyndicateService> syndicateService;

    void fetchSyndicateWithUniqueID(const std::string& uniqueID) override;
    void requestAccessToSyndicateWithUniqueID(const std::string& uniqueID) override;
};
