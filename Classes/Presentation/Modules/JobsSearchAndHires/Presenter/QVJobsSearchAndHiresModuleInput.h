#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

#include <memory>

class KVBTableViewSectionItem;

// A jobs or searches-and-hires section: one module per block. The section it returns for a block
// shows the first rows and a show-more row for the rest, and the module keeps it as its own;
// asked again with its block it builds that section anew.
class QVJobsSearchAndHiresModuleInput : public QVFeedSubmoduleInput {
public:
    // The section this module built last, none before the first.
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItem() const = 0;
};
