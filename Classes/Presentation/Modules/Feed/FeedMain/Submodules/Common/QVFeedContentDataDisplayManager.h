#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsBinder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

#include <memory>
#include <vector>

// The view role of a block submodule whose rows carry the row actions: it wires the selection
// and the actions of every `CellItem` row of the sections the presenter builds. Every row's
// handler and action target keep this manager alive.
template <class ViewInput, class ViewOutput, class CellItem>
class QVFeedContentDataDisplayManager
    : public ViewInput,
      public std::enable_shared_from_this<
          QVFeedContentDataDisplayManager<ViewInput, ViewOutput, CellItem>> {
public:
    std::weak_ptr<ViewOutput> output;

    void setupInitialState() override {}

    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override {
        auto self = this->shared_from_this();
        const auto actions = QVFeedContentEventsBinder::actionTarget(
            [self] { return std::shared_ptr<QVFeedContentViewOutput>(self->output.lock()); });
        for (const auto& sectionItem : sectionItems) {
            for (const auto& cellItem : sectionItem->cellItems()) {
                auto row = std::dynamic_pointer_cast<CellItem>(cellItem);
                if (!row) continue;
                QVFeedContentEventsBinder::bindSelection(row, [self](const auto& object) {
                    if (auto receiver = self->output.lock())
                        receiver->viewDidSelectCellWithObject(object);
                });
                row->actionTarget = actions;
                bindRowEvents(row);
            }
        }
    }

protected:
    // Wires what the block's rows add to the shared events.
    virtual void bindRowEvents(const std::shared_ptr<CellItem>& /*row*/) {}
};
