#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsSimpleBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewOutput.h"

// The view role of the simple news submodule.
class QVFeedNewsSimpleDataDisplayManager final
    : public QVFeedContentDataDisplayManager<QVFeedNewsSimpleViewInput, QVFeedNewsSimpleViewOutput,
                                             QVFeedNewsSimpleBaseTableViewCellItem> {};
