#pragma once

#include <functional>
#include <memory>

class QVActionableTableViewCellItem;
class QVActionableTableViewCellItemActionTarget;
class QVFeedContentViewOutput;
class QVFeedObject;

namespace platform {
class TableView;
struct IndexPath;
} // namespace platform

// Wires the rows of a block submodule's section. The action target asks `output` for the view
// output at each action, so the output that is set at that moment hears the event, with the object
// the row holds at that moment (its bookmark object). The selection handler and the target keep
// what they are given (the data display manager) and never hold a row strongly, so a row never
// keeps itself alive.
class QVFeedContentEventsBinder {
public:
    using OutputSource = std::function<std::shared_ptr<QVFeedContentViewOutput>()>;
    using SelectHandler = std::function<void(const std::shared_ptr<QVFeedObject>& object)>;

    // The row's object as the events carry it.
    static std::shared_ptr<QVFeedObject> objectOfRow(const QVActionableTableViewCellItem& row);

    // Tapping the row deselects it, animated, then runs `didSelect` with the row's object.
    static void bindSelection(const std::shared_ptr<QVActionableTableViewCellItem>& row,
                              SelectHandler didSelect);
    // The target of the six swipe buttons and the two drag reports, for every row of a section.
    static std::shared_ptr<QVActionableTableViewCellItemActionTarget>
    actionTarget(OutputSource output);
};
