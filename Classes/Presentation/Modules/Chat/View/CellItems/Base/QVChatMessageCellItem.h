#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"

// The row of a message's text.
class QVChatMessageCellItem : public QVChatBaseTableViewCellItem {
public:
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
