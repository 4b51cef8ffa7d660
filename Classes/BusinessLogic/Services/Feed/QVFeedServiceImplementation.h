#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Feed/QVFeedService.h"

// The answer is never written to the console: it carries the member's stream.
class QVFeedServiceImplementation final : public QVBaseService, public QVFeedService {
public:
    void feedWithPagingCompletion(const QVFeedPaging& paging, FeedCompletion completion) override;
    void setTestMode(bool testMode) override { testMode_ = testMode; }

private:
    bool testMode_ = false;
};
