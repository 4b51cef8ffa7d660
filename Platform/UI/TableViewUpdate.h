#pragma once

#include "Platform/UI/ListUpdateItem.h"
#include "Platform/UI/TableViewRowAnimation.h"

namespace platform {

// One change of a table view's batch update with the animation it was asked with.
struct TableViewUpdate {
    ListUpdateItem item;
    TableViewRowAnimation animation = TableViewRowAnimation::Automatic;

    friend bool operator==(const TableViewUpdate&, const TableViewUpdate&) = default;
};

} // namespace platform
