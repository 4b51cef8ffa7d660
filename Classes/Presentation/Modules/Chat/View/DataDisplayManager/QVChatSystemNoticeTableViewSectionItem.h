#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

// Marks the section of the notice at the top of the conversation.
class QVChatSystemNoticeTableViewSectionItem final : public KVBTableViewSectionItem {
public:
    using KVBTableViewSectionItem::KVBTableViewSectionItem;
};
