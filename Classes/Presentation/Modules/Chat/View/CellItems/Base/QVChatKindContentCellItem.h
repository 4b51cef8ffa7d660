#pragma once

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseContentTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatContentCardFilling.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatKindContentTableViewCell.h"

// The card row of one kind: the bubble row's configuration, then the card filled from the
// message's content object.
template <class CardView>
class QVChatKindContentCellItem : public QVChatBaseContentTableViewCellItem {
public:
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override {
        QVChatBaseContentTableViewCellItem::configureCell(cell);
        auto card = std::dynamic_pointer_cast<QVChatKindContentTableViewCell<CardView>>(cell);
        if (!card) return;
        QVChatContentCardFilling::fillCard(*card->cardView(),
                                           object ? object->feedObject.get() : nullptr);
    }
};
