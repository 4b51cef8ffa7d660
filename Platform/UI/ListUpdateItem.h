#pragma once

#include "Platform/UI/IndexPath.h"

#include <optional>

namespace platform {

enum class ListUpdateAction { Insert = 0, Delete = 1, Reload = 2, Move = 3, None = 4 };

// One change of a batch update of a table or collection view. Deletions and reloads name the
// position before the update, insertions the position after it, moves both. A change of a whole
// section carries the row IndexPath::kNotFound.
struct ListUpdateItem {
    ListUpdateAction updateAction = ListUpdateAction::None;
    std::optional<IndexPath> indexPathBeforeUpdate;
    std::optional<IndexPath> indexPathAfterUpdate;

    bool isSectionUpdate() const {
        const auto& path = indexPathBeforeUpdate ? indexPathBeforeUpdate : indexPathAfterUpdate;
        return path && path->row == IndexPath::kNotFound;
    }

    friend bool operator==(const ListUpdateItem&, const ListUpdateItem&) = default;
};

} // namespace platform
