/*
 * Adapts the shared feed content manager to big news rows by naming the submodule's view
 * interfaces and row type. The one addition is the bindRowEvents override, which gives a row the
 * block that reports its play button to the view output.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewOutput.h"

// The view role of the big news submodule; its rows add a play button.
class QVFeedNewsBigDataDisplayManager final
    : public QVFeedContentDataDisplayManager<QVFeedNewsBigViewInput, QVFeedNewsBigViewOutput,
                                             QVFeedNewsBigBaseTableViewCellItem> {
protected:
    void bindRowEvents(const std::shared_ptr<QVFeedNewsBigBaseTableViewCellItem>& row) override;
};
