#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"

// A bubble that holds a content card, 8 points in from its outline on every side.
class QVChatBaseContentTableViewCell : public QVChatBaseTableViewCell {
public:
    static platform::EdgeInsets contentInsets() { return {8, 8, 8, 8}; }
    // The card's own height (48 unless a subclass says otherwise) with the insets.
    static double expectedHeightWithContentConstrainedToWidth(const std::string& text,
                                                              double width);

    using QVChatBaseTableViewCell::QVChatBaseTableViewCell;

protected:
    platform::EdgeInsets classContentInsets() const override { return contentInsets(); }
};
