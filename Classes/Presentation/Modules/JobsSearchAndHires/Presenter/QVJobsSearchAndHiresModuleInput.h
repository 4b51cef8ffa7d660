#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedObject;

// A jobs or searches-and-hires section: one module per block. The section it returns for a block
// shows the first rows and a show-more row for the rest, and the module keeps it as its own;
// asked again with its block it builds that section anew, open if the member opened it.
class QVJobsSearchAndHiresModuleInput : public QVFeedSubmoduleInput {
public:
    // The section this module built last from a block, none before the first.
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItem() const = 0;
    // A firm's posted jobs, all shown under a title; the module does not keep it.
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItemWithJobCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>& objects) = 0;
};
