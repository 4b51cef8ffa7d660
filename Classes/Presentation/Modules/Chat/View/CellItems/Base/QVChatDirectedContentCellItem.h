#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatCellItemWithCell.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatKindContentCellItem.h"

// A card row shown in `Cell`; a group row shows the sender's name and avatar until the row
// factory says otherwise.
template <class CardView, class Cell, bool Group>
class QVChatDirectedContentCellItem final
    : public QVChatCellItemWithCell<Cell, QVChatKindContentCellItem<CardView>> {
public:
    QVChatDirectedContentCellItem() {
        if constexpr (Group) {
            this->shouldShowSender = true;
            this->shouldShowAvatar = true;
        }
    }
};
