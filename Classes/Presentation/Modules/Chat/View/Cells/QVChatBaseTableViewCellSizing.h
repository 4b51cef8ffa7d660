#pragma once

#include <string>

// The height of a message row, from the cell class alone: `Cell` gives the bubble body's height
// for the message's text at the bubble's width (the table's less 80).
template <class Cell> struct QVChatBaseTableViewCellSizing {
    static double cellHeightWithContentShowingDateShowingSenderConstrainedToWidth(
        const std::string& text, bool showingDate, bool showingSender, double width) {
        double height = Cell::expectedHeightWithContentConstrainedToWidth(
            text, width - Cell::kBubbleWidthMargin);
        if (showingDate) height += Cell::statusContainerHeight() + Cell::padding() / 2;
        if (showingSender) height += Cell::senderContainerHeight();
        return height + Cell::padding() / 2;
    }
};
