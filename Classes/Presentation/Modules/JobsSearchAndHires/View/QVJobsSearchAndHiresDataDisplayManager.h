#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresViewInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresViewOutput.h"

// The view role of the jobs section: the rows' taps and actions, and the show-more row's tap.
class QVJobsSearchAndHiresDataDisplayManager final
    : public QVFeedContentDataDisplayManager<QVJobsSearchAndHiresViewInput,
                                             QVJobsSearchAndHiresViewOutput,
                                             QVJobsSearchAndHiresBaseTableViewCellItem> {
public:
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
