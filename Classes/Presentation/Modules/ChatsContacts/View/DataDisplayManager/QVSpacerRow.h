#pragma once

#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

#include <functional>
#include <memory>

class KVBTableViewCellItem;

// The top spacer row that the contacts tab's lists keep under their floating search view, and the
// row edits of their one section.
namespace QVSpacerRow {

using SpacerMaker = std::function<std::shared_ptr<KVBTableViewCellItem>(double height)>;

// Resizes the spacer in row 0, inserts one or removes it (fade when animated).
void setTopOffsetAnimated(KVBTableViewManager& manager, double offset, bool animated,
                          const SpacerMaker& makeSpacer);
// After the last row of the first section, with the automatic animation.
void appendCellItems(KVBTableViewManager& manager, KVBTableViewManager::CellItems items);

} // namespace QVSpacerRow
