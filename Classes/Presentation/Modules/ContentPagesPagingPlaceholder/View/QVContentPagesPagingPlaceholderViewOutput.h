#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"

// The events of the paging page.
class QVContentPagesPagingPlaceholderViewOutput : public virtual QVFeedContentPresenterInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
};
