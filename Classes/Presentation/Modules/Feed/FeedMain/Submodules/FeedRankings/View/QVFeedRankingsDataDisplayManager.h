#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewOutput.h"

// The view role of the rankings submodule.
class QVFeedRankingsDataDisplayManager final
    : public QVFeedContentDataDisplayManager<QVFeedRankingsViewInput, QVFeedRankingsViewOutput,
                                             QVFeedRankingsBaseTableViewCellItem> {};
