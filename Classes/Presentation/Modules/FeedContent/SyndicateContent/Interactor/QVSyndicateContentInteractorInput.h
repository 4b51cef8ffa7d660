#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <string>

// What the syndicate page asks of its interactor besides the base's.
class QVSyndicateContentInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchSyndicateWithUniqueID(const std::string& uniqueID) = 0;
    virtual void requestAccessToSyndicateWithUniqueID(const std::string& uniqueID) = 0;
};
