#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

// The item of a search row; it adds nothing to the kit's item.
class QVChatsContactsSearchTableViewCellItem final : public KVBTableViewCellItem {};
