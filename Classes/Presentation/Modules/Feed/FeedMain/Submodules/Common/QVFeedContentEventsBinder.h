#pragma once

#include <functional>
#include <memory>

class QVActionableTableViewCellItem;
class QVFeedContentViewOutput;
class QVFeedObject;

namespace platform {
class TableView;
struct IndexPath;
} // namespace platform

// Wires the rows of a block submodule's section. Every handler asks `output` for the view output
// when it runs, so the output that is set at that moment hears the event, with the object the row
// holds at that moment (its bookmark object). The handlers keep what `output` captures (the data
// display manager) and hold their row weakly, so a row never keeps itself alive.
class QVFeedContentEventsBinder {
public:
    using OutputSource = std::function<std::shared_ptr<QVFeedContentViewOutput>()>;
    using SelectHandler = std::function<void(const std::shared_ptr<QVFeedObject>& object)>;

    // The row's object as the events carry it.
    static std::shared_ptr<QVFeedObject> objectOfRow(const QVActionableTableViewCellItem& row);

    // Tapping the row deselects it, animated, then runs `didSelect` with the row's object.
    static void bindSelection(const std::shared_ptr<QVActionableTableViewCellItem>& row,
                              SelectHandler didSelect);
    // The six swipe buttons and the two drag reports, in the row's order.
    static void bindActions(const std::shared_ptr<QVActionableTableViewCellItem>& row,
                            OutputSource output);
};
