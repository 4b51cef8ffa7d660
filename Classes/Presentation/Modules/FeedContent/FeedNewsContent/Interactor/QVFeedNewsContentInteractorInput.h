#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <memory>
#include <string>

class QVNewsContent;

// What the news page asks of its interactor besides the base's.
class QVFeedNewsContentInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchNewsContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void validateVideoForNewsContent(const std::shared_ptr<QVNewsContent>& content) = 0;
};
