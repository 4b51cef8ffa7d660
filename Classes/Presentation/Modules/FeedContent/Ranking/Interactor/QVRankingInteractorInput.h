#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <string>

// What the ranking page asks of its interactor besides the base's.
class QVRankingInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchRankingWithUniqueID(const std::string& uniqueID) = 0;
};
