#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewOutput.h"

// The view role of the events submodule.
class QVFeedEventsDataDisplayManager final
    : public QVFeedContentDataDisplayManager<QVFeedEventsViewInput, QVFeedEventsViewOutput,
                                             QVFeedEventsBaseTableViewCellItem> {};
