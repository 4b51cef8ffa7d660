/*
 * Builds a card of the given type into the cell and takes the height from that type alone, so
 * CardView needs a static kHeight and a default constructor.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseContentTableViewCell.h"

#include <memory>
#include <string>

// The bubble of one kind of card; its height is the card's, whatever the texts.
template <class CardView>
class QVChatKindContentTableViewCell : public QVChatBaseContentTableViewCell {
public:
    // With a kHeight of 60 this gives 8 + 8 + 60 = 76.
    static double expectedHeightWithContentConstrainedToWidth(const std::string&, double) {
        const platform::EdgeInsets insets = contentInsets();
        return insets.top + insets.bottom + CardView::kHeight;
    }

    explicit QVChatKindContentTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {})
        : QVChatBaseContentTableViewCell(style, std::move(reuseIdentifier)) {
        setMessageContentView(std::make_shared<CardView>());
    }

    // Unchecked cast, right only while the view from the constructor is installed.
    std::shared_ptr<CardView> cardView() const {
        return std::static_pointer_cast<CardView>(messageContentView());
    }
};
