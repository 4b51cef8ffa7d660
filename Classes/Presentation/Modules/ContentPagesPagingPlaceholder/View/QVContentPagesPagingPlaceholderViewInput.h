#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"

// The paging page as its presenter drives it.
class QVContentPagesPagingPlaceholderViewInput : public virtual QVFeedContentPage {
public:
    virtual void setupInitialState() = 0;
};
