#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"

// The row of a message's content card.
class QVChatBaseContentTableViewCellItem : public QVChatBaseTableViewCellItem {};
